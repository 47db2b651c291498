// Keys held down as the user holds them.
#include "HeldKeys.h"

#include "Wait.h"

namespace {

void Press(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

}  // namespace

// SendInput only queues the presses, so they may not yet show when the constructor returns; Down
// waits for that.
HeldKeys::HeldKeys(std::vector<WORD> held) : keys(std::move(held)) {
    for (WORD key : keys) Press(key, 0);
}

HeldKeys::~HeldKeys() {
    for (WORD key : keys) Press(key, KEYEVENTF_KEYUP);
}

bool HeldKeys::Down() const {
    return WaitUntil(
        [this] {
            // The high bit means down at this moment. An empty list passes at once.
            for (WORD key : keys)
                if ((GetAsyncKeyState(key) & 0x8000) == 0) return false;
            return true;
        },
        5000);
}
