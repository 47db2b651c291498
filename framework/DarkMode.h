// Windows' dark app mode for a desktop program's menus and title bars: Windows 10 1903 and later
// draw them dark when asked through calls that are looked up at run time. Older systems and Wine
// lack them, and then nothing changes.
#pragma once
#include "UserPreferences.h"

#include <windows.h>

#include <optional>

class DarkModeCalls {
public:
    virtual ~DarkModeCalls() = default;
    // The menus the program opens from now on are drawn dark, or as the system draws them; where
    // the system has no such call, nothing changes.
    virtual void SetMenusDark(bool dark) const = 0;
    virtual void SetTitleBarDark(HWND window, bool dark) const = 0;
};
const DarkModeCalls& SystemDarkModeCalls();

// The menus' mode follows the app mode: set before a menu opens whenever the app mode differs
// from the one last set, or a change of the system's colours was announced since.
class CMenuDarkness {
public:
    CMenuDarkness(const UserPreferences& userPreferences, const DarkModeCalls& darkModeCalls)
        : preferences(userPreferences), calls(darkModeCalls) {}
    CMenuDarkness(const CMenuDarkness&) = delete;
    CMenuDarkness& operator=(const CMenuDarkness&) = delete;

    void BeforeMenu();
    // WM_SETTINGCHANGE names the area that changed; "ImmersiveColorSet" is the app mode's.
    void OnSettingChange(const wchar_t* area);

private:
    const UserPreferences& preferences;
    const DarkModeCalls& calls;
    // None: to be set at the next menu.
    std::optional<bool> menusDark;
};

// A window's title bar as the app mode has it; a light one is left as the system made it.
void FollowAppModeInTitleBar(HWND window, const UserPreferences& preferences, const DarkModeCalls& calls);
