// The label's hover delay, fade-in and fade-out as plans read from the clock: the same steps at the
// same times whatever the period of the timer that asks.
#include "render/LabelSequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The times a timer with that tick would ask at, each wait rounded up to whole ticks as Windows'
// 15.6 ms clock rounds them, until the label shows; the time it first showed.
double FirstShownAt(DWORD wait, bool fades, double tick) {
    double now = 0;
    for (int guard = 0; guard < 100000; ++guard) {
        const LabelShowing s = LabelShowingAt(DWORD(now), wait, fades);
        if (s.phase != LabelPhase::Waiting) return now;
        const double ticks = s.next / tick;
        now += tick * (ticks > int(ticks) ? int(ticks) + 1 : int(ticks));
    }
    return -1;
}

}  // namespace

// Counted in nominal 10 ms ticks, a 500 ms delay lasted 50 ticks: 780 ms at Windows' 15.6 ms clock.
TEST(LabelSequence, TheHoverDelayLastsItsTimeWhateverTheClock) {
    for (const double tick : {10.0, 15.6, 20.0}) {
        const double shown = FirstShownAt(500, true, tick);
        EXPECT_GE(shown, 500.0) << tick;
        EXPECT_LT(shown, 500.0 + tick) << tick;
    }
    EXPECT_EQ(FirstShownAt(0, true, 15.6), 0.0);
}

TEST(LabelSequence, FadesInAfterTheDelayAndOutFromOpaque) {
    const struct {
        const char* name;
        DWORD elapsed;
        LabelPhase phase;
        int alpha;
        DWORD next;
    } showing[] = {
        {"the delay begins", 0, LabelPhase::Waiting, 0, 10},
        {"the pointer is looked at every 10 ms", 495, LabelPhase::Waiting, 0, 5},
        {"the delay is over", 500, LabelPhase::FadingIn, 0, 15},
        {"a late tick shows the step begun and waits less", 522, LabelPhase::FadingIn, 20, 8},
        {"the last step", 500 + 12 * 15, LabelPhase::Shown, 240, 0},
        {"long after", 100000, LabelPhase::Shown, 240, 0},
    };
    for (const auto& c : showing) {
        const LabelShowing s = LabelShowingAt(c.elapsed, 500, true);
        EXPECT_EQ(int(s.phase), int(c.phase)) << c.name;
        EXPECT_EQ(s.alpha, c.alpha) << c.name;
        EXPECT_EQ(s.next, c.next) << c.name;
    }
    const LabelShowing atOnce = LabelShowingAt(30, 30, false);
    EXPECT_EQ(int(atOnce.phase), int(LabelPhase::Shown)) << "without fades, opaque when the delay is over";
    EXPECT_EQ(atOnce.alpha, 255);

    std::vector<int> out;
    for (DWORD t = 0; !LabelGoingAt(t, true).gone; t += 10) out.push_back(LabelGoingAt(t, true).alpha);
    EXPECT_EQ(out.size(), 13u);
    EXPECT_EQ(out.front(), 255);
    EXPECT_EQ(out.back(), 15) << "never drawn at 0: hidden instead";
    EXPECT_TRUE(LabelGoingAt(0, false).gone) << "without fades, gone at once";
}
