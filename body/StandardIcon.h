// The desktop's own recycle-bin icon: where the shell records that it is hidden, and the refresh
// that makes the desktop read it again.
#pragma once
#include <windows.h>

// The shell keeps one DWORD per hidden desktop icon, named by the icon's class identifier.
constexpr wchar_t kHiddenDesktopIconsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\HideDesktopIcons\\NewStartPanel";
constexpr wchar_t kRecycleBinClassId[] = L"{645FF040-5081-101B-9F08-00AA002F954E}";

// The list view that shows the desktop's icons ("Progman" / "SHELLDLL_DefView" / "SysListView32"), or null.
HWND FindDesktopListView();
// Asks the desktop to redraw its icons as the user's F5 does; nothing when there is no desktop view.
void RefreshDesktop();
// Records the standard icon as hidden (1) or shown (0), then refreshes the desktop.
void WriteHideTrashCan(DWORD value);
// At the program's removal: deletes the record when the program hid the icon, or when it holds 0,
// which the settings' OK writes without the icon ever being hidden; 0 and no record both show the
// icon. A 1 the user set some other way stays. The desktop refreshes when a record went.
void ForgetHideTrashCan(bool programHidIt);
