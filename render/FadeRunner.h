// Runs a fade on its window's own timer: at each tick the fade's step is handed the time since the
// fade began, read from a clock, draws what its plan shows then, and says whether the fade goes on.
#pragma once
#include <windows.h>

#include <functional>

class CFadeRunner {
public:
    using Clock = std::function<DWORD()>;
    // Given the milliseconds since the fade began; false when the fade is over.
    using Step = std::function<bool(DWORD elapsed)>;

    // `timer` is the window's timer the fades use; a test hands in a clock it steps itself.
    explicit CFadeRunner(UINT_PTR timer, Clock clock = GetTickCount);
    CFadeRunner(const CFadeRunner&) = delete;
    CFadeRunner& operator=(const CFadeRunner&) = delete;

    // Replaces any fade that runs: the first step at once, then one at every tick of the window's
    // timer, `tickMilliseconds` apart, until a step answers false.
    void Start(HWND window, DWORD tickMilliseconds, Step step);
    void Stop();
    bool Running() const { return running; }
    // For the window's WM_TIMER: true when the timer is the fades'.
    bool OnTimer(UINT_PTR id);

private:
    void Run();

    UINT_PTR timer;
    Clock clock;
    HWND window = nullptr;
    Step step;
    DWORD startedAt = 0;
    bool running = false;
    // Every Start and Stop changes it: a step that started or stopped a fade ends this one's run.
    unsigned generation = 0;
};
