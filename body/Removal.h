// What the program put on the machine, taken away: its own Startup shortcut, the hiding of the
// desktop's recycle-bin icon and its settings. The menu's removal and the /remove switch share it.
#pragma once
#include <windows.h>

class CLanguageTable;
class CWinApp;

// programHidTheIcon: the settings have the standard icon hidden. False when the settings key could
// not be deleted; the registry's status is then the thread's last error.
bool RemoveFromComputer(CWinApp& app, bool programHidTheIcon);
// The menu's question, owned by the can, with No as its default: Enter or a hasty second click
// keeps the program.
bool UserConfirmsRemoval(HWND owner, const CLanguageTable& texts);
