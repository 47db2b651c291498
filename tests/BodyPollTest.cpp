// The real body window's poll timer runs at the stored "Interval", and the shell's announcements
// of the bin bring an answer without one.
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/Profile.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <atomic>

namespace {

constexpr char kAppName[] = "PailwickPollTest";

// Poll ticks taken by the body window's thread, seen by a message hook on that thread.
std::atomic<int> pollTicks{0};

LRESULT CALLBACK CountPollTicks(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_TIMER && message->wParam == IDT_POLL) ++pollTicks;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Answers of the recycle-bin worker taken by the body window's thread.
std::atomic<int> answers{0};

LRESULT CALLBACK CountAnswers(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_RECYCLEBINANSWER) ++answers;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TEST(BodyPoll, TimerRunsAtTheStoredInterval) {
    CWinApp app{kAppName};
    app.SetRegistryKey(PAILWICK_COMPANY);
    Profile profile{kAppName};
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Interval", 50);
    RecordedSounds sounds;
    BodyWindow body(sounds);
    ASSERT_TRUE(body.window());

    pollTicks = 0;
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, CountPollTicks, nullptr, GetWindowThreadProcessId(body.window(), nullptr));
    ASSERT_TRUE(hook);
    // Ten ticks take half a second at 50 ms; at the default 2000 ms they would take twenty.
    WaitUntil([] { return pollTicks >= 10; });
    UnhookWindowsHookEx(hook);
    EXPECT_GE(pollTicks, 10);
}

TEST(BodyPoll, TheShellsAnnouncementOfTheBinBringsAnAnswerBetweenPolls) {
    CWinApp app{kAppName};
    app.SetRegistryKey(PAILWICK_COMPANY);
    Profile profile{kAppName};
    profile.SetInt("Status", "Effect", 0);
    RecordedSounds sounds;
    BodyWindow body(sounds);
    ASSERT_TRUE(body.window());
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, CountAnswers, nullptr, GetWindowThreadProcessId(body.window(), nullptr));
    ASSERT_TRUE(hook);

    // As Windows announces an item moved into a drive's recycle folder, and a file elsewhere;
    // the polls meanwhile are skipped, Wine's trash being watched.
    const struct {
        const wchar_t* path;
        bool answered;
    } announced[] = {
        {L"C:\\users\\someone\\note.txt", false},
        {L"C:\\$Recycle.Bin\\S-1-5-21-7\\$RABC.txt", true},
    };
    for (const auto& a : announced) {
        PumpMessages(500);
        const int before = answers;
        SHChangeNotify(SHCNE_CREATE, SHCNF_PATHW, a.path, nullptr);
        if (a.answered)
            EXPECT_TRUE(WaitUntil([&] { return answers > before; }));
        else {
            PumpMessages(1000);
            EXPECT_EQ(answers, before);
        }
    }
    UnhookWindowsHookEx(hook);
}
