// The opacity steps of the can's fades.
#include "Fades.h"

std::vector<int> StartupFadeSteps(int alpha) {
    std::vector<int> steps;
    for (int a = 0; a < alpha; a += 30) steps.push_back(a);
    return steps;
}

std::vector<int> ExitFadeSteps(int alpha) {
    std::vector<int> steps;
    for (int a = alpha; a > 0; a -= 20) steps.push_back(a);
    return steps;
}
