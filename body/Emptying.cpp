// An emptying of the bin through the shell: one at a time, and the empty sound it earns, played
// with the first fresh answer after it when that one comes soon enough to belong to it.
#include "Emptying.h"

#include "framework/Trace.h"
#include "res/resource.h"
#include "shell/RecycleBinEmptying.h"

namespace {
// How long after an emptying the bin's fresh answer may come and still sound the emptying.
constexpr DWORD kEmptiedAnswerMilliseconds = 2000;
}  // namespace

void CEmptying::Begin(HWND window) {
    if (running) return;
    Started(BeginEmptyRecycleBin(window, WM_RECYCLEBINEMPTIED));
    if (!running) TraceFailure("CreateThread");
}

void CEmptying::Ended(bool emptied, bool soundOn, DWORD now) {
    running = false;
    if (!emptied) return;
    soundDue = soundOn;
    emptiedAt = now;
}

bool CEmptying::SoundDue(bool binEmpty, DWORD now) {
    if (!soundDue) return false;
    soundDue = false;
    // Unsigned, so a tick count that wrapped around in between still measures right.
    return binEmpty && now - emptiedAt <= kEmptiedAnswerMilliseconds;
}
