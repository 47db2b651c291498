// A fade run on its window's own timer, on a clock the test steps: each tick hands the step the
// time since the fade began, the step says when it wants the next, and a new fade replaces the
// one that runs.
#include "render/FadeRunner.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT_PTR kTimer = 7;

class TimerWindow {
public:
    TimerWindow() {
        window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    ~TimerWindow() { DestroyWindow(window); }
    TimerWindow(const TimerWindow&) = delete;
    TimerWindow& operator=(const TimerWindow&) = delete;
    HWND window = nullptr;
};

}  // namespace

TEST(FadeRunner, StepsOnTheClockUntilTheStepSaysItIsOver) {
    DWORD now = 1000;
    CFadeRunner runner(kTimer, [&] { return now; });
    TimerWindow host;
    std::vector<DWORD> seen;
    runner.Start(host.window, [&](DWORD elapsed) {
        seen.push_back(elapsed);
        return elapsed < 50 ? 20 : CFadeRunner::kOver;
    });
    EXPECT_EQ(seen, std::vector<DWORD>{0}) << "the first step comes at once";
    EXPECT_TRUE(runner.Running());
    now += 16;
    EXPECT_TRUE(runner.OnTimer(kTimer));
    EXPECT_FALSE(runner.OnTimer(kTimer + 1)) << "another timer is not the fade's";
    now += 40;
    runner.OnTimer(kTimer);
    EXPECT_EQ(seen, (std::vector<DWORD>{0, 16, 56}));
    EXPECT_FALSE(runner.Running());
    now += 20;
    runner.OnTimer(kTimer);
    EXPECT_EQ(seen.size(), 3u) << "an over fade takes no more steps";

    // Started from a handler that must not draw: the first step waits for the first tick.
    seen.clear();
    runner.Start(host.window, [&](DWORD elapsed) {
        seen.push_back(elapsed);
        return CFadeRunner::kOver;
    }, false);
    EXPECT_TRUE(seen.empty());
    runner.OnTimer(kTimer);
    EXPECT_EQ(seen, std::vector<DWORD>{0});
}

TEST(FadeRunner, ANewFadeReplacesTheOneThatRunsEvenFromItsOwnStep) {
    DWORD now = 0;
    CFadeRunner runner(kTimer, [&] { return now; });
    TimerWindow host;
    std::vector<int> steps;
    runner.Start(host.window, [&](DWORD) {
        steps.push_back(1);
        return DWORD(20);
    });
    now = 100;
    // The second fade is begun by a step of the first, as an Exit may come while a fade draws.
    runner.Start(host.window, [&](DWORD elapsed) {
        steps.push_back(2);
        if (elapsed == 0) return DWORD(20);
        runner.Start(host.window, [&](DWORD) {
            steps.push_back(3);
            return DWORD(20);
        });
        return CFadeRunner::kOver;
    });
    now = 120;
    runner.OnTimer(kTimer);
    EXPECT_TRUE(runner.Running()) << "the third fade runs though the second's step said it was over";
    now = 140;
    runner.OnTimer(kTimer);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 3, 3}));
    runner.Stop();
    EXPECT_FALSE(runner.Running());
}

TEST(FadeRunner, RunsOnTheRealTimerOfItsWindow) {
    CFadeRunner runner(kTimer);
    TimerWindow host;
    int steps = 0;
    runner.Start(host.window, [&](DWORD) { return ++steps < 3 ? DWORD(10) : CFadeRunner::kOver; });
    // The window's timer brings the steps; the window hands them on as the program's windows do.
    ASSERT_TRUE(WaitUntil([&] {
        MSG message;
        while (PeekMessageW(&message, host.window, WM_TIMER, WM_TIMER, PM_REMOVE)) runner.OnTimer(message.wParam);
        return steps == 3;
    }));
    EXPECT_FALSE(runner.Running());
}
