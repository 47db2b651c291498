// The can's fades as plans.
#pragma once
#include "render/FadePlan.h"

// The opacity byte that an "Alpha" draws at: within 0 to 255, whatever was stored or handed in.
int FadeOpacity(int alpha);
// At start-up: from 0 up by 30 a step to the opacity.
FadePlan StartupFadePlan(int alpha);
// At exit: from the opacity down by 20 a step; the can is never drawn at 0, its dialog ends instead.
FadePlan ExitFadePlan(int alpha);

constexpr unsigned kFadeStepMilliseconds = 20;
