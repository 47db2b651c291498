// What the user has asked of every program's look and motion: animations, a remote session, a
// high-contrast theme, the dark app mode. Behind one seam: a test machine has none of them set.
#pragma once
#include <windows.h>

class UserPreferences {
public:
    virtual ~UserPreferences() = default;
    // "Show animations in Windows" (SPI_GETCLIENTAREAANIMATION); on where the system lacks the switch.
    virtual bool ClientAreaAnimation() const = 0;
    // The program runs in a remote session, where every frame crosses the network.
    virtual bool RemoteSession() const = 0;
    // A high-contrast theme is on.
    virtual bool HighContrast() const = 0;
    // Windows' app mode is dark (AppsUseLightTheme 0).
    virtual bool DarkAppMode() const = 0;
};

// Asked afresh at each call: each of them may change while the program runs.
const UserPreferences& SystemPreferences();

// Whether a window that fades by its "Effect" setting fades now: not when the user has switched
// animations off, nor in a remote session.
bool FadesWanted(bool effect, const UserPreferences& preferences);
