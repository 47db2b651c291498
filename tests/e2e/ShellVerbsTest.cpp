// The recycle bin handed to the shell from the real program: the can keeps answering while the
// shell shows its properties and while it asks and empties a bin of a few thousand items.
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/ShellQuestion.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every ask must be answered within this: a user notices a can that takes longer.
constexpr UINT kAnswerMilliseconds = 100;
// The time after each command in which the can once slept.
constexpr DWORD kAfterCommandMilliseconds = 1500;
// Enough for Wine to take a while to list them, and longer to empty them.
constexpr int kTrashedItems = 3000;

struct Pings {
    int sent = 0;
    int late = 0;
};

// Asks the window every 10 ms until the condition holds or the time is up; false for the time.
bool PingUntil(HWND window, const std::function<bool()>& condition, DWORD milliseconds, Pings& pings) {
    return WaitUntil(
        [&] {
            DWORD_PTR result = 0;
            ++pings.sent;
            if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMilliseconds, &result)) ++pings.late;
            return condition();
        },
        milliseconds);
}

void PingFor(HWND window, DWORD milliseconds, Pings& pings) {
    PingUntil(window, [] { return false; }, milliseconds, pings);
}

}  // namespace

TEST(ShellVerbs, TheCanAnswersThroughPropertiesAndEmptying) {
    ASSERT_TRUE(EmptyTrash());
    TempFolder folder;
    int held = 0;
    FillTrash(folder, held, kTrashedItems);
    ASSERT_EQ(QueryRecycleBinTotals().itemCount, kTrashedItems);
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    PailwickProcess can;
    HWND body = can.StartAndWaitForWindow();
    ASSERT_TRUE(body);
    Pings pings;

    PostMessageW(body, WM_COMMAND, IDM_PROPERTIES, 0);
    PingFor(body, kAfterCommandMilliseconds, pings);
    EXPECT_EQ(pings.late, 0) << "of " << pings.sent << " asks while the properties came up";

    PostMessageW(body, WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
    HWND question = nullptr;
    ASSERT_TRUE(PingUntil(body, [&] { return (question = FindShellQuestion(can.Id())) != nullptr; }, 20000, pings))
        << "the shell did not ask";
    EXPECT_EQ(GetWindow(question, GW_OWNER), body) << "the can owns the question";
    EXPECT_FALSE(IsWindowEnabled(body)) << "the can takes no clicks while the shell asks";
    PostMessageW(question, WM_COMMAND, IDYES, 0);
    // Wine takes tens of seconds over thousands of items, more on a loaded machine.
    EXPECT_TRUE(PingUntil(body, [] { return QueryRecycleBinTotals().itemCount == 0; }, 120000, pings))
        << "the bin was not emptied";
    PingFor(body, kAfterCommandMilliseconds, pings);
    EXPECT_EQ(pings.late, 0) << "of " << pings.sent << " asks across both commands";
    EXPECT_TRUE(IsWindowEnabled(body));

    EXPECT_TRUE(can.Exit());
    EmptyTrash();
}
