// The opacity steps of the can's fades.
#pragma once
#include <vector>

// The start-up fade: 0 upward by 30 while below alpha; the final alpha comes after.
std::vector<int> StartupFadeSteps(int alpha);
// Drawn at exit: alpha downward by 20 while above 0; the can is never drawn at 0.
std::vector<int> ExitFadeSteps(int alpha);

constexpr unsigned kFadeStepMilliseconds = 20;
constexpr unsigned kShutdownFadeStepMilliseconds = 10;
