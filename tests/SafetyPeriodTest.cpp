// How long the recycle-bin worker trusts its change notices before it asks in full all the same.
#include "recyclebin/SafetyPeriod.h"

#include <gtest/gtest.h>

// Walks one period through the answers in order, so each expected length rests on the steps before
// it: an unchanged answer doubles the trust, while a missed change or new watches put it back to
// the first length.
TEST(SafetyPeriod, TrustsNoticesLongerOnlyWhileTheyProveThemselves) {
    const DWORD minute = CSafetyPeriod::kFirstMilliseconds;
    CSafetyPeriod period;
    enum Event { Unchanged, Changed, NewWatches };
    const struct {
        const char* step;
        Event event;
        DWORD milliseconds;
    } steps[] = {
        {"a safety question finds what the notices said", Unchanged, 2 * minute},
        {"again", Unchanged, 4 * minute},
        {"and again", Unchanged, 8 * minute},
        {"a change the notices missed", Changed, minute},
        {"trusted again", Unchanged, 2 * minute},
        {"new watches for a drive that came", NewWatches, minute},
    };
    EXPECT_EQ(period.Milliseconds(), minute) << "at the start";
    for (const auto& s : steps) {
        if (s.event == NewWatches) period.Restart();
        else period.SafetyAnswered(s.event == Changed);
        EXPECT_EQ(period.Milliseconds(), s.milliseconds) << s.step;
    }
    // The last step left the first length, so ten doublings without a limit would reach 1024 times
    // that; the result must stop at the limit.
    for (int i = 0; i < 10; ++i) period.SafetyAnswered(false);
    EXPECT_EQ(period.Milliseconds(), CSafetyPeriod::kLongestMilliseconds) << "never longer than the longest";
}
