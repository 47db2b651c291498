// "Remove from this computer...": what the program put on the machine goes, and it ends unsaved.
#include "BodyDlg.h"
#include "StandardIcon.h"

#include "framework/Trace.h"
#include "framework/WinApp.h"
#include "shell/StartupShortcut.h"

void CBodyDlg::OnRemove() {
    // No is the default: Enter or a hasty second click keeps the program.
    const std::wstring& question = languageTable.Text(LanguageText::MessageRemoveQuestion);
    if (MessageBoxW(GetSafeHwnd(), question.c_str(), L"Pailwick", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES) return;
    RemoveOwnStartupShortcut();
    // Only a hiding the program did is undone; a value the user set some other way stays.
    if (settings.hideTrashCan) WriteHideTrashCan(0);
    // The normal exit writes the settings back; from here on it must not.
    settingsRemoved = true;
    if (!AfxGetApp()->DeleteProfile()) TraceFailure("DeleteProfile");
    OnExit();
}
