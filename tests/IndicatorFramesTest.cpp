// The order of the busy icon's frames: the bar fills, rests a step at the full end, empties, rests
// a step at the empty end, and fills again, never leaving the frames there are.
#include "shell/IndicatorFrames.h"

#include <gtest/gtest.h>

#include <vector>

TEST(IndicatorFrames, FillAndEmptyWithEachEndShownTwice) {
    IndicatorFrame frame = kBeforeTheFirstIndicatorFrame;
    std::vector<int> shown;
    for (int tick = 0; tick < 34; ++tick) {
        frame = NextIndicatorFrame(frame);
        shown.push_back(frame.index);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0,  //
                                       0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0,  //
                                       0, 1}));
}

TEST(IndicatorFrames, EachStepFromWhereTheBarStands) {
    const struct {
        const char* what;
        IndicatorFrame from;
        IndicatorFrame to;
    } cases[] = {
        {"before the first frame", kBeforeTheFirstIndicatorFrame, {0, 1}},
        {"filling", {3, 1}, {4, 1}},
        {"filling into the last frame", {6, 1}, {7, 1}},
        {"full: the last frame again, turned", {7, 1}, {7, -1}},
        {"emptying", {7, -1}, {6, -1}},
        {"emptying into the first frame", {1, -1}, {0, -1}},
        {"empty: the first frame again, turned", {0, -1}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IndicatorFrame next = NextIndicatorFrame(c.from);
        EXPECT_EQ(next.index, c.to.index);
        EXPECT_EQ(next.step, c.to.step);
    }
}
