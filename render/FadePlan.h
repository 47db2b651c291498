// A fade as a plan: from one opacity towards another in visible steps, one step every so many
// milliseconds, read from a clock rather than counted in timer ticks, so that a 15.6 ms clock and
// a 10 ms one show the same fade.
#pragma once
#include <windows.h>

struct FadePlan {
    int from = 0;
    int to = 0;
    // The size of each visible step, above 0.
    int step = 1;
    // 0: the fade is over at once, at `to`.
    DWORD stepMilliseconds = 0;
};

// The opacity shown `elapsed` milliseconds after the fade began: the last step begun, never beyond `to`.
int OpacityAt(const FadePlan& plan, ULONGLONG elapsed);
// True once the plan has reached `to`.
bool IsOver(const FadePlan& plan, ULONGLONG elapsed);
// The milliseconds from `elapsed` until the plan's next step begins.
DWORD ToNextStep(const FadePlan& plan, ULONGLONG elapsed);
