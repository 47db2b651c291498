// Runs a fade on its window's own timer.
#include "FadeRunner.h"

#include "framework/Trace.h"

CFadeRunner::CFadeRunner(UINT_PTR timerId, Clock fadeClock) : timer(timerId), clock(std::move(fadeClock)) {}

void CFadeRunner::Start(HWND target, DWORD tickMilliseconds, Step next) {
    Stop();
    window = target;
    step = std::move(next);
    startedAt = clock();
    running = true;
    const unsigned started = ++generation;
    Run();
    if (generation != started || !running) return;
    if (!SetTimer(window, timer, tickMilliseconds, nullptr)) {
        TraceFailure("SetTimer");
        // Without its timer the fade ends where its plan ends, at once.
        const Step last = step;
        Stop();
        last(MAXDWORD);
    }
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
    const bool goesOn = current(clock() - startedAt);
    if (generation == thisRun && !goesOn) Stop();
}
