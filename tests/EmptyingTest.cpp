// An emptying of the bin: one at a time, and when the empty sound it earns is due.
#include "body/Emptying.h"

#include <gtest/gtest.h>

TEST(Emptying, RunsFromItsStartUntilTheShellIsDone) {
    CEmptying emptying;
    EXPECT_FALSE(emptying.Running());
    emptying.Started(false);
    EXPECT_FALSE(emptying.Running()) << "no thread could be started";
    emptying.Started(true);
    EXPECT_TRUE(emptying.Running());
    emptying.Ended(false, true, 0);
    EXPECT_FALSE(emptying.Running()) << "refused at the shell's question";
}

// The sound is due with the first fresh answer only, when it says the bin is empty and comes
// within two seconds of the emptying (the tick count may wrap around in between).
TEST(Emptying, TheEmptySoundIsDueOnceWithAnEmptyAnswerSoonAfter) {
    const struct {
        const char* what;
        bool emptied, soundOn;
        DWORD at;
        bool binEmpty;
        DWORD answeredAt;
        bool due;
    } cases[] = {
        {"an answer at once", true, true, 1000, true, 1000, true},
        {"two seconds after", true, true, 1000, true, 3000, true},
        {"later than that", true, true, 1000, true, 3001, false},
        {"across the wrap of the tick count", true, true, 0xFFFFFF00u, true, 0x100, true},
        {"sounds off", true, false, 1000, true, 1000, false},
        {"refused or failed", false, true, 1000, true, 1000, false},
        {"still not empty", true, true, 1000, false, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEmptying emptying;
        emptying.Started(true);
        emptying.Ended(c.emptied, c.soundOn, c.at);
        EXPECT_EQ(emptying.SoundDue(c.binEmpty, c.answeredAt), c.due);
        EXPECT_FALSE(emptying.SoundDue(true, c.answeredAt)) << "only the first fresh answer counts";
    }
}
