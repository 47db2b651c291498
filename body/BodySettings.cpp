// The body window's settings: read once at start-up, written once at the end.
#include "BodyDlg.h"

#include "framework/WinApp.h"

void CBodyDlg::LoadSettings() {
    const CWinApp& app = profile;
    settings = ReadCanSettings(app, ThisMachine());
    // No list saved yet: candidates from the registry alone, checked on disk by the first question.
    if (!settings.askShell && !FolderListStored(app)) ScanRecycleFolders(0);
}

void CBodyDlg::SaveSettings() {
    const RECT rect = GetWindowRect();
    settings.position = POINT{rect.left, rect.top};
    WriteCanSettings(profile, settings);
}
