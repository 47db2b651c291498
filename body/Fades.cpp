// The can's fades as plans.
#include "Fades.h"

#include <algorithm>

int FadeOpacity(int alpha) { return std::clamp(alpha, 0, 255); }

// Both are counted from the opacity, not from the alpha as given: an alpha of 100000 would
// otherwise make a fade of a minute.
FadePlan StartupFadePlan(int alpha) { return FadePlan{0, FadeOpacity(alpha), 30, kFadeStepMilliseconds}; }

FadePlan ExitFadePlan(int alpha) { return FadePlan{FadeOpacity(alpha), 0, 20, kFadeStepMilliseconds}; }
