// Runs a fade on its window's own timer: each step is handed the time since the fade began, read
// from a clock, draws what its plan shows then, and says how long until its next step, so that a
// late tick shortens the wait after it instead of stretching the fade.
#pragma once
#include <windows.h>

#include <functional>

class CFadeRunner {
public:
    using Clock = std::function<DWORD()>;
    // Given the milliseconds since the fade began; answers the milliseconds until the next step,
    // or kOver.
    using Step = std::function<DWORD(DWORD elapsed)>;
    static constexpr DWORD kOver = MAXDWORD;

    // `timer` is the window's timer the fades use; a test hands in a clock it steps itself.
    explicit CFadeRunner(UINT_PTR timer, Clock clock = GetTickCount);
    CFadeRunner(const CFadeRunner&) = delete;
    CFadeRunner& operator=(const CFadeRunner&) = delete;

    // Replaces any fade that runs. The first step comes at once, or with `stepNow` false at the
    // window's first tick, outside whatever handler starts the fade.
    void Start(HWND window, Step step, bool stepNow = true);
    void Stop();
    bool Running() const { return running; }
    // For the window's WM_TIMER: true when the timer is the fades'.
    bool OnTimer(UINT_PTR id);

private:
    void Run();
    void Schedule(DWORD milliseconds);

    UINT_PTR timer;
    Clock clock;
    HWND window = nullptr;
    Step step;
    DWORD startedAt = 0;
    bool running = false;
    // Every Start and Stop changes it: a step that started or stopped a fade ends this one's run.
    unsigned generation = 0;
};
