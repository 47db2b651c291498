// The can's start-up fade: paced by a thread of its own, drawn by the window, and stopped by the
// window when the can ends before the fade is over.
#include "StartupFade.h"
#include "Fades.h"

#include "framework/WorkerThread.h"
#include "res/resource.h"

namespace {

constexpr DWORD kStartupFadeExitCode = 222;

struct StartupFade {
    std::shared_ptr<StartupFadeControl> control;
    HWND window;
    int alpha;
};

DWORD WINAPI StartupFadeThread(void* parameter) {
    std::unique_ptr<StartupFade> fade(static_cast<StartupFade*>(parameter));
    for (int opacity : StartupFadeSteps(fade->alpha)) {
        // A window already gone ends it too, which keeps the application's wait at exit short.
        if (fade->control->StopRequested() || !IsWindow(fade->window)) return kStartupFadeExitCode;
        // The window draws every step on its own thread: under Wine, a layered window updated
        // from another thread while its own thread shows or moves it can crash the process.
        PostMessageW(fade->window, WM_FADESTEP, 0, opacity);
        Sleep(kFadeStepMilliseconds);
    }
    if (!fade->control->StopRequested()) PostMessageW(fade->window, WM_FADEINDONE, 0, FadeOpacity(fade->alpha));
    return kStartupFadeExitCode;
}

}  // namespace

std::shared_ptr<StartupFadeControl> BeginStartupFade(HWND window, int alpha) {
    auto control = std::make_shared<StartupFadeControl>();
    auto fade = std::make_unique<StartupFade>(StartupFade{control, window, alpha});
    // Once the thread runs, it owns the copy.
    if (!BeginWorkerThread(StartupFadeThread, fade.get(), THREAD_PRIORITY_HIGHEST)) return nullptr;
    fade.release();
    return control;
}
