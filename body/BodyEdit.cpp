// The settings exchange: the settings dialog opened on copies of the can's settings, and what
// it hands back applied at once.
#include "BodyDlg.h"

#include "dialogs/SetIconDialog.h"
#include "res/resource.h"
#include "shell/StartupShortcut.h"

void CBodyDlg::OnEdit() {
    // A second dialog's OK would overwrite what the first one's applied.
    if (BringOpenDialogToFront(IDD_SETTINGS)) return;
    // Owned by the can, so the can takes no clicks while it runs.
    CSetIconDialog dialog(GetSafeHwnd());
    dialog.SetValues(size, alpha, emptyPicture, fullPicture, sound, emptySound, fullSound, windowLevel, noMove, toolTip,
                     maxSize, useShellQuery, startup, hideTrashCan, languageTable);
    if (RunOwnDialog(dialog) == IDOK && dialog.modified) TakeSettings(dialog);
    TrimWorkingSet();
}

void CBodyDlg::TakeSettings(const CSetIconDialog& dialog) {
    size = dialog.size;
    alpha = dialog.alpha;
    emptyPicture = dialog.emptyPicture;
    fullPicture = dialog.fullPicture;
    sound = dialog.sound;
    fullSound = dialog.fullSound;
    emptySound = dialog.emptySound;
    windowLevel = dialog.windowLevel;
    noMove = dialog.noMove;
    toolTip = dialog.toolTip;
    useShellQuery = dialog.useShellQuery;
    startup = dialog.startup;
    hideTrashCan = dialog.hideTrashCan;

    ApplySize(size);
    MeasurePicture();
    DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(alpha));
    // On the bottom (level 0) the window's own WM_WINDOWPOSCHANGING turns this into the bottom.
    SetWindowPos(windowLevel == 1 ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    BringStartupShortcutInLine(startup);
    // Written whichever way it is set, so that switching it off shows the icon again.
    WriteHideTrashCan(DWORD(hideTrashCan));
    // The worker keeps its own copy of the folder way's settings and hands it back with every
    // answer; without this the next answer would undo a change of the shell-query switch.
    if (recycleBin) freshAnswerFrom = recycleBin->LookNow(FolderState());
}
