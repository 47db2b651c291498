// The fades as plans read from a clock: the can's start-up and exit fades keep their visible steps
// and their pace whatever the timer's own period.
#include "body/Fades.h"
#include "render/FadePlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the screen shows at every tick of a timer of that period, until the plan is over.
std::vector<int> Shown(const FadePlan& plan, ULONGLONG tick) {
    std::vector<int> shown;
    for (ULONGLONG t = 0; !IsOver(plan, t); t += tick)
        if (shown.empty() || shown.back() != OpacityAt(plan, t)) shown.push_back(OpacityAt(plan, t));
    return shown;
}

}  // namespace

TEST(Fades, StartupRisesBy30AndLeavesTheFinalOpacityToTheEnd) {
    EXPECT_EQ(Shown(StartupFadePlan(255), 20), (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240}));
    EXPECT_EQ(Shown(StartupFadePlan(30), 20), (std::vector<int>{0}));
    EXPECT_EQ(Shown(StartupFadePlan(31), 20), (std::vector<int>{0, 30}));
    EXPECT_EQ(OpacityAt(StartupFadePlan(200), 10000), 200);
}

TEST(Fades, ExitFallsBy20AndNeverDrawsZero) {
    const std::vector<int> full = Shown(ExitFadePlan(255), 20);
    ASSERT_EQ(full.size(), 13u);
    EXPECT_EQ(full.front(), 255);
    EXPECT_EQ(full.back(), 15);
    EXPECT_EQ(Shown(ExitFadePlan(10), 20), (std::vector<int>{10}));
    EXPECT_EQ(Shown(ExitFadePlan(40), 20), (std::vector<int>{40, 20}));
}

// Windows' clock ticks every 15.6 ms, Wine's every 10 or 20: a fade counted in ticks lasted as
// long as the ticks made it. Read from the clock it ends when its plan says, whatever the tick.
TEST(Fades, LastAsLongAsTheirPlanWhateverTheTimersPeriod) {
    const FadePlan exit = ExitFadePlan(255);
    for (const ULONGLONG tick : {10ULL, 16ULL, 20ULL}) {
        ULONGLONG end = 0;
        while (!IsOver(exit, end)) end += tick;
        EXPECT_GE(end, 13 * 20ULL) << tick;
        EXPECT_LT(end, 13 * 20ULL + tick) << tick;
    }
    // The wait after a late tick is shorter, so the next step comes on time.
    EXPECT_EQ(ToNextStep(exit, 0), 20u);
    EXPECT_EQ(ToNextStep(exit, 26), 14u);
    EXPECT_EQ(ToNextStep(exit, 40), 20u);
    // With no time for steps, a fade is over at once, at its end.
    const FadePlan instant{255, 0, 20, 0};
    EXPECT_TRUE(IsOver(instant, 0));
    EXPECT_EQ(OpacityAt(instant, 0), 0);
}

TEST(Fades, AnAlphaAboveOpaqueFadesAsOpaque) {
    for (const int alpha : {256, 512, 100000, 0x7fffffff}) {
        EXPECT_EQ(Shown(StartupFadePlan(alpha), 20), Shown(StartupFadePlan(255), 20)) << alpha;
        EXPECT_EQ(Shown(ExitFadePlan(alpha), 20), Shown(ExitFadePlan(255), 20)) << alpha;
    }
    EXPECT_TRUE(Shown(StartupFadePlan(-5), 20).empty());
    EXPECT_TRUE(Shown(ExitFadePlan(-5), 20).empty());
}
