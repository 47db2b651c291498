// When the recycle-bin worker asks.
#include "AskRule.h"

#include <algorithm>

namespace {

DWORD Left(DWORD since, DWORD period) { return since >= period ? 0 : period - since; }

}  // namespace

AskDecision DecideAsk(const AskFacts& f) {
    const bool periodOver = f.sinceLastQuestion >= f.safetyPeriod;
    // A notice held back for the spacing ends its wait by the timeout too, and asks once the
    // spacing is over.
    const bool safetyTimeout = f.timedOut && (!f.noticed || periodOver);
    const bool pollPeriodOver = f.pollAsked && periodOver;
    const bool due = safetyTimeout || f.lookAsked || (f.pollAsked && (!f.covered || periodOver)) ||
                     (f.noticed && f.sinceLastQuestion >= kNoticeSpacingMilliseconds);
    AskDecision decision;
    decision.watchAnew = safetyTimeout;
    if (!due) {
        // A label shown again (a hover, a right-click that hides and shows it) tells the last totals
        // while they hold: asked within the spacing, on folders that cover every place of the bin.
        const bool kept = f.withTotals && f.totalsAsked && f.covered && f.totalsKept && !f.noticed &&
                          f.sinceLastQuestion < kNoticeSpacingMilliseconds;
        if (kept) decision.choice = AskChoice::RepeatKeptAnswer;
        else if (f.totalsAsked) decision.choice = AskChoice::Ask;
        return decision;
    }
    const bool forSafety = (safetyTimeout || pollPeriodOver) && !f.lookAsked && !f.noticed && f.covered;
    decision.choice = forSafety ? AskChoice::AskForSafety : AskChoice::Ask;
    return decision;
}

DWORD AskWaitMilliseconds(bool covered, bool noticed, DWORD sinceLastQuestion, DWORD safetyPeriod) {
    DWORD timeout = covered ? Left(sinceLastQuestion, safetyPeriod) : INFINITE;
    if (noticed) timeout = std::min(timeout, Left(sinceLastQuestion, kNoticeSpacingMilliseconds));
    return timeout;
}
