// The opacity steps of the can's fades.
#pragma once
#include <vector>

// The opacity byte that an "Alpha" draws at: within 0 to 255, whatever was stored or handed in.
int FadeOpacity(int alpha);
// The start-up fade: 0 upward by 30 while below the opacity; the final opacity comes after.
std::vector<int> StartupFadeSteps(int alpha);
// Drawn at exit: the opacity downward by 20 while above 0; the can is never drawn at 0.
std::vector<int> ExitFadeSteps(int alpha);

constexpr unsigned kFadeStepMilliseconds = 20;
constexpr unsigned kShutdownFadeStepMilliseconds = 10;
