// An emptying of the bin through the shell: one at a time, and the empty sound it earns, played
// with the first fresh answer after it when that one comes soon enough to belong to it.
#pragma once
#include <windows.h>

class CEmptying {
public:
    bool Running() const { return running; }
    // The shell asks and empties on a thread of its own, with its question owned by the window, and
    // posts WM_RECYCLEBINEMPTIED when it is done; while one runs, a second would ask again for the
    // same items and is not begun.
    void Begin(HWND window);
    // False when no emptying could be started.
    void Started(bool started) { running = started; }
    // The shell is done, at that tick count: emptied, or refused, failed or still not empty.
    void Ended(bool emptied, bool soundOn, DWORD now);
    // Asked with every fresh answer; true once after an emptying with sounds on, when the bin is
    // empty and the answer came soon enough.
    bool SoundDue(bool binEmpty, DWORD now);

private:
    bool running = false;
    bool soundDue = false;
    DWORD emptiedAt = 0;
};
