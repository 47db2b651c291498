// The label's fades: the hover delay and fade-in, the fade-out, as plans read from the clock at the
// steps of the label's own timer, so that only its own thread shows, moves and updates it.
#include "LabelSequence.h"
#include "LabelWnd.h"

#include "framework/Trace.h"
#include "framework/WorkingSet.h"

void CLabelWnd::StartFade(Fade next) {
    StopFade();
    fade = next;
    // The first step waits for the label's first tick, not inside the caller: the can asks for the
    // label while it answers a hit test.
    if (next == Fade::Out)
        fadeRunner.Start(GetSafeHwnd(), [this](DWORD elapsed) { return GoingStep(elapsed); }, false);
    else
        fadeRunner.Start(GetSafeHwnd(), [this](DWORD elapsed) { return ShowingStep(elapsed); }, false);
}

void CLabelWnd::StopFade() {
    ++fadeNumber;
    fade = Fade::None;
    fadeRunner.Stop();
}

bool CLabelWnd::DrawStep(const std::wstring& text, int alpha) {
    const UINT drawing = fadeNumber;
    stage.Draw(text, alpha);
    return fadeNumber == drawing;
}

DWORD CLabelWnd::PauseStep(DWORD milliseconds) {
    stage.Pause(milliseconds);
    return milliseconds;
}

bool CLabelWnd::KeepShowing() {
    if (shown && IsPointerOver() && !MouseButtonDown()) return true;
    shown = 0;
    StopFade();
    ShowWindow(SW_HIDE);
    return false;
}

DWORD CLabelWnd::ShowingStep(DWORD elapsed) {
    if (!KeepShowing()) return CFadeRunner::kOver;
    const LabelShowing now = LabelShowingAt(elapsed, DWORD(wait), FadesWanted(fades, preferences));
    if (now.phase == LabelPhase::Waiting) return PauseStep(now.next);
    if (fade == Fade::Hover) {
        fadeText = BuildText();
        PlaceLabel(fadeText);
        if (!KeepShowing()) return CFadeRunner::kOver;
        // Visible but clear at its new place and size, so no old frame flashes up.
        if (!DrawStep(fadeText, 0)) return CFadeRunner::kOver;
        ShowWindow(SW_SHOWNA);
        shownAlpha = 0;
        fade = Fade::In;
    }
    if (!DrawStep(fadeText, now.alpha)) return CFadeRunner::kOver;
    shownAlpha = now.alpha;
    if (now.phase == LabelPhase::FadingIn) return PauseStep(now.next);
    shownText = fadeText;
    StopFade();
    return CFadeRunner::kOver;
}

DWORD CLabelWnd::GoingStep(DWORD elapsed) {
    const LabelGoing now = LabelGoingAt(elapsed, FadesWanted(fades, preferences));
    if (now.gone) {
        EndFadeOut();
        return CFadeRunner::kOver;
    }
    if (!DrawStep(shownText, now.alpha)) return CFadeRunner::kOver;
    return PauseStep(now.next);
}

void CLabelWnd::EndFadeOut() {
    StopFade();
    ShowWindow(SW_HIDE);
    TrimWorkingSetOf(GetSafeHwnd());
}
