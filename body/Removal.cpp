// What the program put on the machine, taken away: its own Startup shortcut, the hiding of the
// desktop's recycle-bin icon and its settings. The menu's removal and the /remove switch share it.
#include "Removal.h"
#include "StandardIcon.h"

#include "framework/WinApp.h"
#include "lang/LanguageTable.h"
#include "shell/StartupShortcut.h"

bool RemoveFromComputer(CWinApp& app, bool programHidTheIcon) {
    RemoveOwnStartupShortcut();
    ForgetHideTrashCan(programHidTheIcon);
    return app.DeleteProfile();
}

bool UserConfirmsRemoval(HWND owner, const CLanguageTable& texts) {
    const std::wstring& question = texts.Text(LanguageText::MessageRemoveQuestion);
    return MessageBoxW(owner, question.c_str(), L"Pailwick", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) == IDYES;
}
