// The real body window's poll timer runs at the stored "Interval".
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/Profile.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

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
