// The label's fades: the hover delay and fade-in, the fade-out, as steps on the label's own
// timer, so that only its own thread shows, moves and updates it.
#include "LabelWnd.h"

#include "framework/Trace.h"
#include "framework/WorkingSet.h"
#include "res/resource.h"

namespace {

constexpr int kHoverStep = 10;
constexpr int kFadeInStep = 20;
constexpr DWORD kFadeInPause = 15;
constexpr int kFadeOutStep = 20;
// Below the shortest period a timer keeps (10 ms), so the steps come 10 ms apart or more: as far
// apart as a 5 ms sleep made them at Windows' usual 15.6 ms clock tick.
constexpr DWORD kFadeOutPause = 5;

}  // namespace

void CLabelWnd::StartFade(Fade next) {
    StopFade();
    fade = next;
    hovered = 0;
    nextAlpha = next == Fade::Out ? 255 : 0;
    // Posted, so that the first step runs as soon as the thread takes its messages, not inside the
    // caller: the can asks for the label while it answers a hit test.
    if (!PostMessageA(GetSafeHwnd(), WM_LABELFADESTART, fadeNumber, 0)) {
        // Without its first step the label stays as it is until the pointer leaves and comes back.
        TraceFailure("PostMessageA");
        fade = Fade::None;
    }
}

void CLabelWnd::StopFade() {
    ++fadeNumber;
    fade = Fade::None;
    KillTimer(IDT_LABEL_FADE);
}

void CLabelWnd::FadeStep() {
    // Each step that goes on sets the timer again, with its own pause.
    KillTimer(IDT_LABEL_FADE);
    switch (fade) {
    case Fade::Hover: return HoverStep();
    case Fade::In:
        if (KeepShowing()) FadeInFrame();
        return;
    case Fade::Out: return FadeOutFrame();
    case Fade::None: return;
    }
}

bool CLabelWnd::DrawStep(const std::wstring& text, int alpha) {
    const UINT drawing = fadeNumber;
    stage.Draw(text, alpha);
    return fadeNumber == drawing;
}

void CLabelWnd::PauseStep(DWORD milliseconds) {
    const UINT pausing = fadeNumber;
    stage.Pause(milliseconds);
    if (fadeNumber == pausing) SetTimer(IDT_LABEL_FADE, milliseconds);
}

bool CLabelWnd::KeepShowing() {
    if (shown && IsPointerOver() && !MouseButtonDown()) return true;
    shown = 0;
    StopFade();
    ShowWindow(SW_HIDE);
    return false;
}

void CLabelWnd::HoverStep() {
    if (hovered < wait) {
        if (!KeepShowing()) return;
        hovered += kHoverStep;
        PauseStep(kHoverStep);
        return;
    }
    fadeText = BuildText();
    PlaceLabel(fadeText);
    if (!KeepShowing()) return;
    // Visible but clear at its new place and size, so no old frame flashes up.
    if (!DrawStep(fadeText, 0)) return;
    ShowWindow(SW_SHOWNA);
    shownAlpha = 0;
    fade = Fade::In;
    nextAlpha = FadesWanted(effect != 0, preferences) ? 0 : 255;
    FadeInFrame();
}

void CLabelWnd::FadeInFrame() {
    const int alpha = nextAlpha;
    if (!DrawStep(fadeText, alpha)) return;
    shownAlpha = alpha;
    if (alpha + kFadeInStep > 255) {
        shownText = fadeText;
        StopFade();
        return;
    }
    nextAlpha = alpha + kFadeInStep;
    PauseStep(kFadeInPause);
}

void CLabelWnd::FadeOutFrame() {
    const int alpha = FadesWanted(effect != 0, preferences) ? nextAlpha : 0;
    if (!DrawStep(shownText, alpha)) return;
    if (alpha - kFadeOutStep < 0) {
        EndFadeOut();
        return;
    }
    nextAlpha = alpha - kFadeOutStep;
    PauseStep(kFadeOutPause);
}

void CLabelWnd::EndFadeOut() {
    StopFade();
    ShowWindow(SW_HIDE);
    TrimWorkingSetOf(GetSafeHwnd());
}
