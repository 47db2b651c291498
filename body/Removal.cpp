// What the program put on the machine, taken away: its own Startup shortcut, the hiding of the
// desktop's recycle-bin icon and its settings. The menu's removal and the /remove switch share it.
#include "Removal.h"
#include "StandardIcon.h"

#include "framework/WinApp.h"
#include "shell/StartupShortcut.h"

bool RemoveFromComputer(CWinApp& app, bool programHidTheIcon) {
    RemoveOwnStartupShortcut();
    ForgetHideTrashCan(programHidTheIcon);
    return app.DeleteProfile();
}
