// The user's look and motion preferences as a test sets them: the test machine has none of them.
#pragma once
#include "framework/UserPreferences.h"

struct FixedPreferences : UserPreferences {
    bool animation = true;
    bool remote = false;
    bool highContrast = false;
    bool dark = false;

    bool ClientAreaAnimation() const override { return animation; }
    bool RemoteSession() const override { return remote; }
    bool HighContrast() const override { return highContrast; }
    bool DarkAppMode() const override { return dark; }
};
