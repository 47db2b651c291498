// The label's fades: the hover delay and fade-in, the fade-out, each on a thread of its own
// that holds the label's lock for its whole run.
#include "LabelWnd.h"

#include "framework/Trace.h"
#include "framework/WorkerThread.h"
#include "framework/WorkingSet.h"

namespace {

constexpr int kHoverStep = 10;
constexpr int kFadeInStep = 20;
constexpr DWORD kFadeInPause = 15;
constexpr int kFadeOutStep = 20;
constexpr DWORD kFadeOutPause = 5;

}  // namespace

void CLabelWnd::StartFade(DWORD(WINAPI* thread)(void*)) {
    // Counted before the thread exists, so Destroy never misses one that is about to start.
    ++runningFades;
    // Without its thread the label stays as it is until the pointer leaves and comes back.
    if (!BeginWorkerThread(thread, this, THREAD_PRIORITY_HIGHEST)) {
        TraceFailure("CreateThread");
        --runningFades;
    }
}

DWORD WINAPI CLabelWnd::FadeInThread(void* parameter) {
    auto* label = static_cast<CLabelWnd*>(parameter);
    label->FadeIn();
    // The last touch of the label: from here on Destroy may let it go.
    --label->runningFades;
    return 0;
}

DWORD WINAPI CLabelWnd::FadeOutThread(void* parameter) {
    auto* label = static_cast<CLabelWnd*>(parameter);
    label->FadeOut();
    --label->runningFades;
    return 0;
}

void CLabelWnd::WaitForFades() {
    // A fade may be showing or moving the window, which waits for this thread to take the
    // message: keep taking sent messages while waiting.
    while (runningFades > 0) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

bool CLabelWnd::KeepShowing() {
    if (shown && !closing && IsPointerOver() && !MouseButtonDown()) return true;
    shown = 0;
    ::ShowWindow(labelWindow, SW_HIDE);
    return false;
}

void CLabelWnd::FadeIn() {
    LockHeld held(*this);
    for (int elapsed = 0; elapsed < wait; elapsed += kHoverStep) {
        if (!KeepShowing()) return;
        stage.Pause(kHoverStep);
    }
    const std::string text = BuildText();
    PlaceLabel(text);
    if (!KeepShowing()) return;
    // Visible but clear at its new place and size, so no old frame flashes up.
    stage.Draw(text, 0);
    ::ShowWindow(labelWindow, SW_SHOWNA);
    shownAlpha = 0;
    if (effect) {
        for (int alpha = 0;; alpha += kFadeInStep) {
            if (!shown) break;
            stage.Draw(text, alpha);
            shownAlpha = alpha;
            if (alpha + kFadeInStep > 255) break;
            stage.Pause(kFadeInPause);
            if (!KeepShowing()) return;
        }
    } else {
        stage.Draw(text, 255);
        shownAlpha = 255;
    }
    shownText = text;
}

void CLabelWnd::FadeOut() {
    {
        LockHeld held(*this);
        if (effect) {
            // A new Show ends the fade-out at once; so does the label going away.
            for (int alpha = 255;; alpha -= kFadeOutStep) {
                if (shown || closing) break;
                stage.Draw(shownText, alpha);
                if (alpha - kFadeOutStep < 0) break;
                stage.Pause(kFadeOutPause);
            }
        } else {
            stage.Draw(shownText, 0);
        }
        ::ShowWindow(labelWindow, SW_HIDE);
    }
    TrimWorkingSetOf(labelWindow);
}
