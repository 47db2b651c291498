// The can's start-up fade: drawn on a thread of its own, stopped by the window when the can
// ends before the fade is over.
#pragma once
#include "framework/Handles.h"
#include "render/CanPictureCache.h"
#include "render/PictureBounds.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

// What the window and its start-up fade share: the window's word to stop, and the fade's word
// that it draws no more.
class StartupFadeControl {
public:
    // Asks the fade to stop and waits, for at most the given time, until it draws no more: a
    // frame it is drawing is finished, no other one follows, and WM_FADEINDONE is not sent.
    void Stop(DWORD timeoutMilliseconds);

    bool StopRequested() const { return stop; }
    void MarkEnded() { SetEvent(ended.get()); }

private:
    std::atomic<bool> stop{false};
    KernelHandle ended{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
};

// Starts the fade of the window from opacity 0 up towards alpha; the final drawing at alpha is
// the window's, when WM_FADEINDONE arrives. Null when no thread could be started.
std::shared_ptr<StartupFadeControl> BeginStartupFade(HWND window, std::shared_ptr<CCanPictureCache> pictures,
                                                     const std::wstring& picture, const PictureBounds& bounds,
                                                     int size, int alpha);
