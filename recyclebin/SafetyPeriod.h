// How long the recycle-bin worker trusts its change notices before it asks in full all the same.
#pragma once
#include <windows.h>

#include <algorithm>

// A full question asked only for safety's sake proves the notices when it finds the answer the
// can already had: no change went unannounced. Each such proof doubles the period, from a minute
// up to 64 minutes; a safety question that finds a change the notices missed, and new watches
// (drives came or went, the folder way's list changed), bring it back to a minute.
class CSafetyPeriod {
public:
    static constexpr DWORD kFirstMilliseconds = 60 * 1000;
    static constexpr DWORD kLongestMilliseconds = 64 * 60 * 1000;

    DWORD Milliseconds() const { return period; }
    void SafetyAnswered(bool answerChanged) {
        period = answerChanged ? kFirstMilliseconds : std::min(period * 2, kLongestMilliseconds);
    }
    void Restart() { period = kFirstMilliseconds; }

private:
    DWORD period = kFirstMilliseconds;
};
