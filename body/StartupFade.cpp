// The can's start-up fade: drawn on a thread of its own, stopped by the window when the can
// ends before the fade is over.
#include "StartupFade.h"
#include "Fades.h"

#include "framework/WorkerThread.h"
#include "render/CanWindow.h"
#include "res/resource.h"

namespace {

constexpr DWORD kStartupFadeExitCode = 222;

// Everything the fade draws with, copied when it starts: the thread owns it, so it never reads
// the body window while the window's thread changes it, nor after it is gone.
struct StartupFade {
    std::shared_ptr<StartupFadeControl> control;
    HWND window;
    std::shared_ptr<CCanPictureCache> pictures;
    std::wstring picture;
    PictureBounds bounds;
    int size;
    int alpha;
};

// Tells the window, whichever way the thread leaves, that it draws no more.
class EndedMark {
public:
    explicit EndedMark(StartupFadeControl& c) : control(c) {}
    ~EndedMark() { control.MarkEnded(); }
    EndedMark(const EndedMark&) = delete;
    EndedMark& operator=(const EndedMark&) = delete;

private:
    StartupFadeControl& control;
};

DWORD WINAPI StartupFadeThread(void* parameter) {
    std::unique_ptr<StartupFade> fade(static_cast<StartupFade*>(parameter));
    EndedMark ended(*fade->control);
    for (int opacity : StartupFadeSteps(fade->alpha)) {
        // Exit during the fade stops it, so the exit fade is the only one drawing; a window
        // already gone ends it too, which keeps the application's wait at exit short.
        if (fade->control->StopRequested() || !IsWindow(fade->window)) return kStartupFadeExitCode;
        UpdateCanWindow(fade->window, *fade->pictures, fade->picture, fade->bounds, fade->size, BYTE(opacity));
        Sleep(kFadeStepMilliseconds);
    }
    if (!fade->control->StopRequested()) PostMessageA(fade->window, WM_FADEINDONE, 0, fade->alpha);
    return kStartupFadeExitCode;
}

}  // namespace

void StartupFadeControl::Stop(DWORD timeoutMilliseconds) {
    stop = true;
    WaitForSingleObject(ended.get(), timeoutMilliseconds);
}

std::shared_ptr<StartupFadeControl> BeginStartupFade(HWND window, std::shared_ptr<CCanPictureCache> pictures,
                                                     const std::wstring& picture, const PictureBounds& bounds,
                                                     int size, int alpha) {
    auto control = std::make_shared<StartupFadeControl>();
    auto fade = std::make_unique<StartupFade>(StartupFade{control, window, std::move(pictures), picture, bounds, size, alpha});
    // Once the thread runs, it owns the copy.
    if (!BeginWorkerThread(StartupFadeThread, fade.get(), THREAD_PRIORITY_HIGHEST)) return nullptr;
    fade.release();
    return control;
}
