// When the recycle-bin worker asks, from what ended its wait, what the window asked for and the
// time since the last question: the spacing, the safety period and the notices, on a clock the
// test sets.
#include "recyclebin/AskRule.h"

#include <gtest/gtest.h>

namespace {

// One minute stands for the safety period in both tests. DecideAsk gets it inside the facts and
// AskWaitMilliseconds as an argument, so kMinute - 100 or kMinute + 5 puts a case just before or
// after the period's end without any real waiting.
constexpr DWORD kMinute = 60 * 1000;

// Sets only the two times; the flags keep the defaults AskFacts gives them, so a case names just
// the flags that matter to it.
AskFacts Facts(DWORD since) {
    AskFacts f;
    f.sinceLastQuestion = since;
    f.safetyPeriod = kMinute;
    return f;
}

}  // namespace

TEST(AskRule, WhatEachWakeLeadsTo) {
    using C = AskChoice;
    // Both limits count as reached at their exact value: a held notice gives Nothing one
    // millisecond short of the spacing and Ask at the spacing, and a covered poll gives
    // AskForSafety at 60000. A kept answer needs all its conditions: from the 500 ms case, losing
    // the coverage, losing totalsKept or reaching the spacing each turns RepeatKeptAnswer into
    // Ask.
    const struct {
        const char* name;
        AskFacts facts;
        AskChoice choice;
        // Expected only where the wait timed out with the whole period gone, whether the choice is
        // AskForSafety or, for a held notice, Ask. A poll at the same 60000 ms leaves it false, as
        // does the timeout at the spacing.
        bool watchAnew;
    } cases[] = {
        {"a poll, with no notices to trust", [] { auto f = Facts(2000); f.pollAsked = true; return f; }(), C::Ask, false},
        {"a poll, while notices cover the bin",
         [] { auto f = Facts(2000); f.pollAsked = true; f.covered = true; return f; }(), C::Nothing, false},
        {"a poll once the safety period is over",
         [] { auto f = Facts(kMinute); f.pollAsked = true; f.covered = true; return f; }(), C::AskForSafety, false},
        {"the safety period's timeout",
         [] { auto f = Facts(kMinute); f.timedOut = true; f.covered = true; return f; }(), C::AskForSafety, true},
        {"a look the window asked for", [] { auto f = Facts(10); f.lookAsked = true; f.covered = true; return f; }(),
         C::Ask, false},
        {"a look at the end of the safety period is no proof",
         [] { auto f = Facts(kMinute); f.lookAsked = true; f.pollAsked = true; f.covered = true; return f; }(), C::Ask,
         false},
        {"a notice within the spacing waits",
         [] { auto f = Facts(kNoticeSpacingMilliseconds - 1); f.noticed = true; f.covered = true; return f; }(),
         C::Nothing, false},
        {"a notice once the spacing is over",
         [] { auto f = Facts(kNoticeSpacingMilliseconds); f.noticed = true; f.covered = true; return f; }(), C::Ask,
         false},
        {"the spacing's timeout for a held notice",
         [] { auto f = Facts(kNoticeSpacingMilliseconds); f.timedOut = true; f.noticed = true; f.covered = true; return f; }(),
         C::Ask, false},
        {"a held notice at the end of the period is no proof either",
         [] { auto f = Facts(kMinute); f.timedOut = true; f.noticed = true; f.covered = true; return f; }(), C::Ask, true},
        {"the totals asked while the last ones hold",
         [] { auto f = Facts(500); f.totalsAsked = f.withTotals = f.totalsKept = f.covered = true; return f; }(),
         C::RepeatKeptAnswer, false},
        {"the totals asked after the spacing",
         [] { auto f = Facts(kNoticeSpacingMilliseconds); f.totalsAsked = f.withTotals = f.totalsKept = f.covered = true; return f; }(),
         C::Ask, false},
        {"the totals asked when notices do not cover the bin",
         [] { auto f = Facts(500); f.totalsAsked = f.withTotals = f.totalsKept = true; return f; }(), C::Ask, false},
        {"the totals asked after a change was noticed",
         [] { auto f = Facts(500); f.totalsAsked = f.withTotals = f.covered = true; return f; }(), C::Ask, false},
        {"a wake that asks for nothing", [] { auto f = Facts(500); f.covered = true; return f; }(), C::Nothing, false},
    };
    for (const auto& c : cases) {
        const AskDecision decision = DecideAsk(c.facts);
        EXPECT_EQ(int(decision.choice), int(c.choice)) << c.name;
        EXPECT_EQ(decision.watchAnew, c.watchAnew) << c.name;
    }
}

TEST(AskRule, TheWaitEndsWithTheSafetyPeriodOrTheSpacing) {
    // The expected wait runs to the nearest limit that applies: 15000 ms into the period leaves
    // 45000. The times are unsigned, so a limit already passed must give 0; kMinute - (kMinute +
    // 5) would wrap to a wait of some 49 days.
    const struct {
        const char* name;
        bool covered, noticed;
        DWORD since;
        DWORD wait;
    } cases[] = {
        {"no notices to trust: only a request or a notice ends it", false, false, 0, INFINITE},
        {"notices cover the bin: the rest of the period", true, false, 15000, kMinute - 15000},
        {"the period is over", true, false, kMinute + 5, 0},
        {"a notice waits: the rest of the spacing", true, true, 500, kNoticeSpacingMilliseconds - 500},
        {"a notice waits without covering notices", false, true, 500, kNoticeSpacingMilliseconds - 500},
        {"a notice waits late in the period", true, true, kMinute - 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AskWaitMilliseconds(c.covered, c.noticed, c.since, kMinute), c.wait) << c.name;
}
