// The label's fades as plans read from a clock: the hover delay and the fade-in, from the moment
// the pointer came to rest on the can, and the fade-out, from the moment the label was told to go.
#pragma once
#include <windows.h>

// While the hover delay runs, the pointer is looked at this often: a label whose pointer left is
// cancelled before it shows.
constexpr DWORD kLabelHoverCheckMilliseconds = 10;

enum class LabelPhase { Waiting, FadingIn, Shown };

struct LabelShowing {
    LabelPhase phase = LabelPhase::Waiting;
    // The opacity to draw, once the delay is over.
    int alpha = 0;
    // Until the next step; 0 once shown.
    DWORD next = 0;
};

// `wait` is the hover delay; without fades the label shows opaque at once when it is over.
LabelShowing LabelShowingAt(DWORD elapsed, DWORD wait, bool fades);

struct LabelGoing {
    bool gone = false;
    int alpha = 0;
    DWORD next = 0;
};

// Without fades the label is gone at once.
LabelGoing LabelGoingAt(DWORD elapsed, bool fades);
