// The real body window's timers and the worker's reports: the poll runs at the stored "Interval",
// the shell's announcements of the bin bring an answer without one, and a search for the recycle
// folders shows the busy icon, stepped by the window's own timer.
#include "framework/WinApp.h"
#include "res/resource.h"
#include "shell/SearchIndicator.h"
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

// Busy-icon steps taken by the body window's thread.
std::atomic<int> searchSteps{0};

LRESULT CALLBACK CountSearchSteps(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_TIMER && message->wParam == IDT_SEARCH_STEP)
        ++searchSteps;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

// A profile without the start-up fade, for a body window whose thread a hook watches.
class BodyPoll : public ::testing::Test {
protected:
    BodyPoll() {
        app.SetRegistryKey(PAILWICK_COMPANY);
        profile.SetInt("Status", "Effect", 0);
    }
    static HHOOK HookThreadOf(const BodyWindow& body, HOOKPROC counter) {
        return SetWindowsHookExA(WH_GETMESSAGE, counter, nullptr, GetWindowThreadProcessId(body.window(), nullptr));
    }

    CWinApp app{kAppName};
    Profile profile{kAppName};
    RecordedSounds sounds;
};

TEST_F(BodyPoll, TimerRunsAtTheStoredInterval) {
    profile.SetInt("Status", "Interval", 50);
    BodyWindow body(app, sounds);
    ASSERT_TRUE(body.window());

    pollTicks = 0;
    HHOOK hook = HookThreadOf(body, CountPollTicks);
    ASSERT_TRUE(hook);
    // Ten ticks take half a second at 50 ms; at the default 2000 ms they would take twenty.
    WaitUntil([] { return pollTicks >= 10; });
    UnhookWindowsHookEx(hook);
    EXPECT_GE(pollTicks, 10);
}

TEST_F(BodyPoll, TheShellsAnnouncementOfTheBinBringsAnAnswerBetweenPolls) {
    BodyWindow body(app, sounds);
    ASSERT_TRUE(body.window());
    HHOOK hook = HookThreadOf(body, CountAnswers);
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

TEST_F(BodyPoll, AFolderSearchShowsTheBusyIconOnTheWindowsOwnTimerUntilItIsOver) {
    BodyWindow body(app, sounds);
    ASSERT_TRUE(body.window());
    HHOOK hook = HookThreadOf(body, CountSearchSteps);
    ASSERT_TRUE(hook);
    searchSteps = 0;

    // As the worker posts them; sent, they are handled before the call returns.
    body.Send(WM_FOLDERSCAN, 1);
    EXPECT_TRUE(body.body().Scanning());
    EXPECT_TRUE(WaitUntil([] { return searchSteps >= 3; })) << "the bar does not move on";

    body.Send(WM_FOLDERSCAN, 0);
    EXPECT_FALSE(body.body().Scanning());
    const int stepsAtTheEnd = searchSteps;
    // Three steps' time without one: the timer is gone with the icon.
    EXPECT_FALSE(WaitUntil([&] { return searchSteps > stepsAtTheEnd; }, 3 * kIndicatorStepMilliseconds));
    UnhookWindowsHookEx(hook);
}
