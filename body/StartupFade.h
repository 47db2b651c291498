// The can's start-up fade: paced by a thread of its own, drawn by the window, and stopped by the
// window when the can ends before the fade is over.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>

// What the window and its start-up fade share: the window's word to stop. Once it is given, the
// thread posts nothing more, and the window draws no step that was still on its way.
class StartupFadeControl {
public:
    void Stop() { stop = true; }
    bool StopRequested() const { return stop; }

private:
    std::atomic<bool> stop{false};
};

// Starts the fade of the window from opacity 0 up towards alpha: every step comes to the window
// as WM_FADESTEP with the opacity in lParam, and WM_FADEINDONE asks for the final drawing at
// alpha. Null when no thread could be started.
std::shared_ptr<StartupFadeControl> BeginStartupFade(HWND window, int alpha);
