// Keys held down as the user holds them, for what a program reads as it happens.
#pragma once
#include <windows.h>

#include <vector>

// Holds keys down through SendInput, which GetAsyncKeyState sees in every process of the prefix,
// and lets them go at the end.
class HeldKeys {
public:
    explicit HeldKeys(std::vector<WORD> held);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // Waits until every key reads as down.
    bool Down() const;

private:
    std::vector<WORD> keys;
};
