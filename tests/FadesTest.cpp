// The opacity steps of the can's fades.
#include "body/Fades.h"

#include <gtest/gtest.h>

TEST(Fades, StartupRisesBy30AndLeavesTheFinalOpacityToTheWindow) {
    EXPECT_EQ(StartupFadeSteps(255), (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240}));
    EXPECT_EQ(StartupFadeSteps(30), (std::vector<int>{0}));
    EXPECT_EQ(StartupFadeSteps(31), (std::vector<int>{0, 30}));
}

TEST(Fades, ExitFallsBy20AndNeverDrawsZero) {
    const std::vector<int> full = ExitFadeSteps(255);
    ASSERT_EQ(full.size(), 13u);
    EXPECT_EQ(full.front(), 255);
    EXPECT_EQ(full.back(), 15);
    EXPECT_EQ(ExitFadeSteps(10), (std::vector<int>{10}));
    EXPECT_EQ(ExitFadeSteps(40), (std::vector<int>{40, 20}));
}
