// The label's fades as plans read from a clock.
#include "LabelSequence.h"

#include "FadePlan.h"

#include <algorithm>

namespace {

// Up by 20 every 15 ms to 240; down from opaque by 20 every 10 ms, the shortest period a timer keeps.
constexpr FadePlan kFadeIn{0, 240, 20, 15};
constexpr FadePlan kAtOnce{255, 255, 1, 0};
constexpr FadePlan kFadeOut{255, 0, 20, 10};

}  // namespace

LabelShowing LabelShowingAt(DWORD elapsed, DWORD wait, bool fades) {
    LabelShowing showing;
    if (elapsed < wait) {
        showing.next = std::min(kLabelHoverCheckMilliseconds, wait - elapsed);
        return showing;
    }
    const FadePlan& plan = fades ? kFadeIn : kAtOnce;
    const DWORD since = elapsed - wait;
    showing.alpha = OpacityAt(plan, since);
    showing.phase = IsOver(plan, since) ? LabelPhase::Shown : LabelPhase::FadingIn;
    showing.next = showing.phase == LabelPhase::Shown ? 0 : ToNextStep(plan, since);
    return showing;
}

LabelGoing LabelGoingAt(DWORD elapsed, bool fades) {
    LabelGoing going;
    going.gone = !fades || IsOver(kFadeOut, elapsed);
    if (going.gone) return going;
    going.alpha = OpacityAt(kFadeOut, elapsed);
    going.next = ToNextStep(kFadeOut, elapsed);
    return going;
}
