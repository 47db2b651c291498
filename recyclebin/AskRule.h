// When the recycle-bin worker asks: a decision from what ended its wait, what the window asked for
// and the time since the last question, so that it can be checked without threads or waiting.
#pragma once
#include <windows.h>

// A burst of changes (one trashing touches two folders of Wine's trash; a user may throw away a
// file a second) is asked about no more often than the default poll would ask, so its cost stays
// that of the poll: every question reads the whole bin, and under Wine each also keeps about 130
// bytes for good.
constexpr DWORD kNoticeSpacingMilliseconds = 2000;

struct AskFacts {
    // The wait ended by its timeout.
    bool timedOut = false;
    // A notice came, now or earlier, and waits for the spacing.
    bool noticed = false;
    // Notices cover every place of the bin.
    bool covered = false;
    // From the window: a look (a change it knows of, an announcement), a poll, the totals.
    bool lookAsked = false;
    bool pollAsked = false;
    // The totals for a label about to show; withTotals also while they are on show.
    bool totalsAsked = false;
    bool withTotals = false;
    // The last answer carried the totals, and no notice has come since or waits now.
    bool totalsKept = false;
    DWORD sinceLastQuestion = 0;
    DWORD safetyPeriod = 0;
};

enum class AskChoice {
    Nothing,
    // The last answer again: its totals still hold.
    RepeatKeptAnswer,
    Ask,
    // Asked only because the safety period is over: what it finds tells whether the notices can be
    // trusted longer.
    AskForSafety,
};

struct AskDecision {
    AskChoice choice = AskChoice::Nothing;
    // The places are to be watched anew first: at the safety question a folder that went away is
    // found again.
    bool watchAnew = false;
};

AskDecision DecideAsk(const AskFacts& facts);

// How long the worker waits for a notice or a request before it asks all the same: while notices
// cover the bin, until the safety period is over; with a notice waiting, no longer than the spacing.
DWORD AskWaitMilliseconds(bool covered, bool noticed, DWORD sinceLastQuestion, DWORD safetyPeriod);
