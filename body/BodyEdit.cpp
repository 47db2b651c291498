// The settings exchange: the settings dialog opened on its part of the can's settings, and what
// it hands back applied at once.
#include "BodyDlg.h"
#include "StandardIcon.h"

#include "dialogs/SettingsDialog.h"
#include "framework/WorkingSet.h"
#include "render/LabelText.h"
#include "res/resource.h"
#include "shell/StartupShortcut.h"

void CBodyDlg::OnEdit() {
    // A second dialog's OK would overwrite what the first one's applied.
    if (ownDialogs.BringToFront(IDD_SETTINGS)) return;
    // Owned by the can, so the can takes no clicks while it runs.
    CSettingsDialog dialog(GetSafeHwnd(), settings, settings.maxSize, languageTable);
    if (ownDialogs.Run(dialog) == IDOK && dialog.Modified()) TakeSettings(dialog.Settings());
    TrimWorkingSetOf(hwnd);
}

void CBodyDlg::TakeSettings(const DialogSettings& edited) {
    const int previousHotkey = settings.hotkey;
    // The dialog's part whole; the rest of the record it neither shows nor changes.
    static_cast<DialogSettings&>(settings) = edited;
    if (settings.hotkey != previousHotkey && !hotkey.Change(hwnd, settings.hotkey, previousHotkey)) {
        std::wstring message = languageTable.Text(LanguageText::MessageShortcutTaken);
        ReplaceFirst(L"%1", ShortcutName(settings.hotkey, SystemKeyNames()), message);
        // Held by another program: the user is told, and the one before stays.
        settings.hotkey = previousHotkey;
        ownDialogs.Tell(hwnd, message, MB_OK | MB_ICONWARNING);
    }

    picture.Choose(settings, bin.IsEmpty());
    picture.Measure();
    DrawCan(BYTE(settings.alpha));
    // On the bottom (level 0) the window's own WM_WINDOWPOSCHANGING turns this into the bottom.
    SetWindowPos(settings.windowLevel == WindowLevel::Normal ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    BringStartupShortcutInLine(settings.startWithWindows);
    // Written whichever way it is set, so that switching it off shows the icon again.
    WriteHideTrashCan(DWORD(settings.hideStandardIcon));
    // Without this the next answer would undo a change of the shell-query switch.
    bin.LookAnew(settings);
}
