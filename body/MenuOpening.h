// The can's context menu on the screen: where it opens, at the scale of the can's monitor, in the
// look the app mode asks for.
#pragma once
#include "framework/DarkMode.h"
#include "framework/UserPreferences.h"
#include "render/DisplaySystem.h"

#include <windows.h>

class CMenuOpening {
public:
    // All three must outlive the opening.
    CMenuOpening(const DisplaySystem& displaySystem, const UserPreferences& preferences, const DarkModeCalls& darkMode)
        : displays(displaySystem), darkness(preferences, darkMode) {}

    // point: as WM_CONTEXTMENU gives it. The chosen command reaches the owner as WM_COMMAND once the
    // menu has closed; the menu's loop returns then.
    void Open(HMENU menu, HWND can, HWND owner, POINT point);
    void OnSettingChange(const wchar_t* area) { darkness.OnSettingChange(area); }

private:
    const DisplaySystem& displays;
    CMenuDarkness darkness;
};
