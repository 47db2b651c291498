// Runs a fade on its window's own timer.
#include "FadeRunner.h"

#include "framework/Trace.h"

CFadeRunner::CFadeRunner(UINT_PTR timerId, Clock fadeClock) : timer(timerId), clock(std::move(fadeClock)) {}

void CFadeRunner::Start(HWND target, Step next, bool stepNow) {
    Stop();
    window = target;
    step = std::move(next);
    startedAt = clock();
    running = true;
    ++generation;
    if (stepNow)
        Run();
    else
        Schedule(0);
}

void CFadeRunner::Stop() {
    ++generation;
    if (!running) return;
    running = false;
    if (window && !KillTimer(window, timer)) TraceFailure("KillTimer");
}

bool CFadeRunner::OnTimer(UINT_PTR id) {
    if (id != timer) return false;
    if (running) Run();
    return true;
}

void CFadeRunner::Run() {
    const unsigned thisRun = generation;
    // Held here: the step may start another fade, which replaces the one it belongs to.
    const Step current = step;
    const DWORD next = current(clock() - startedAt);
    if (generation != thisRun) return;
    if (next == kOver)
        Stop();
    else
        Schedule(next);
}

void CFadeRunner::Schedule(DWORD milliseconds) {
    // Setting the timer again replaces its period; shorter than the minimum it keeps the minimum.
    if (SetTimer(window, timer, milliseconds < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM : milliseconds, nullptr)) return;
    TraceFailure("SetTimer");
    // Without its timer the fade goes to where its plan ends, at once.
    const Step last = step;
    Stop();
    last(kOver);
}
