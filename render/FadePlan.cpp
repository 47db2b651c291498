// A fade as a plan, read from a clock.
#include "FadePlan.h"

#include <cstdlib>

namespace {

// Steps to go from `from` to `to`, the last one shorter where the distance is not a multiple.
ULONGLONG StepCount(const FadePlan& plan) {
    const ULONGLONG distance = ULONGLONG(std::abs(plan.to - plan.from));
    const ULONGLONG step = ULONGLONG(plan.step > 0 ? plan.step : 1);
    return (distance + step - 1) / step;
}

}  // namespace

int OpacityAt(const FadePlan& plan, ULONGLONG elapsed) {
    if (IsOver(plan, elapsed)) return plan.to;
    // Below the step count, which fits an int since the distance does.
    const int steps = int(elapsed / plan.stepMilliseconds);
    return plan.to > plan.from ? plan.from + steps * plan.step : plan.from - steps * plan.step;
}

bool IsOver(const FadePlan& plan, ULONGLONG elapsed) {
    return plan.stepMilliseconds == 0 || elapsed / plan.stepMilliseconds >= StepCount(plan);
}

DWORD ToNextStep(const FadePlan& plan, ULONGLONG elapsed) {
    if (plan.stepMilliseconds == 0) return 0;
    return DWORD(plan.stepMilliseconds - elapsed % plan.stepMilliseconds);
}
