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

TEST(Fades, AnAlphaAboveOpaqueFadesAsOpaque) {
    // Ascending, so that the first wrong answer stops the test before an alpha that, counted as
    // given, would grow a list until memory runs out.
    for (const int alpha : {256, 512, 100000, 0x7fffffff}) {
        ASSERT_EQ(StartupFadeSteps(alpha), StartupFadeSteps(255)) << alpha;
        ASSERT_EQ(ExitFadeSteps(alpha), ExitFadeSteps(255)) << alpha;
    }
    EXPECT_TRUE(StartupFadeSteps(-5).empty());
    EXPECT_TRUE(ExitFadeSteps(-5).empty());
}
