// "Remove from this computer...": after the user's Yes, what the program put on the machine goes,
// and it ends unsaved.
#include "BodyDlg.h"
#include "Removal.h"

#include "framework/Trace.h"
#include "framework/WinApp.h"

void CBodyDlg::OnRemove() {
    // No is the default: Enter or a hasty second click keeps the program.
    const std::wstring& question = languageTable.Text(LanguageText::MessageRemoveQuestion);
    if (MessageBoxW(GetSafeHwnd(), question.c_str(), L"Pailwick", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES) return;
    // The normal exit writes the settings back; from here on it must not.
    settingsRemoved = true;
    if (!RemoveFromComputer(profile, settings.hideStandardIcon != 0)) TraceFailure("DeleteProfile");
    OnExit();
}
