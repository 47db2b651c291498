// The opacity steps of the can's fades.
#include "Fades.h"

#include <algorithm>

int FadeOpacity(int alpha) { return std::clamp(alpha, 0, 255); }

// Both lists are counted from the opacity, not from the alpha as given: an alpha of 0x7fffffff
// would otherwise make a list that grows until memory runs out, and 100000 a fade of a minute.
std::vector<int> StartupFadeSteps(int alpha) {
    std::vector<int> steps;
    for (int a = 0; a < FadeOpacity(alpha); a += 30) steps.push_back(a);
    return steps;
}

std::vector<int> ExitFadeSteps(int alpha) {
    std::vector<int> steps;
    for (int a = FadeOpacity(alpha); a > 0; a -= 20) steps.push_back(a);
    return steps;
}
