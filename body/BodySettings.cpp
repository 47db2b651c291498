// The body window's settings: read once at start-up, written once at the end.
#include "BodyDlg.h"

#include "framework/WinApp.h"
#include "render/DisplayGeometry.h"

void CBodyDlg::LoadSettings() {
    const CWinApp& app = *AfxGetApp();
    settings = ReadCanSettings(app, ThisMachine());
    // No list saved yet: candidates from the registry alone, checked on disk by the first question.
    if (!settings.useShellQuery && !FolderListStored(app)) ScanRecycleFolders(0);
}

POINT CBodyDlg::ReachableStoredPosition() const {
    // Saved on a monitor that is gone, the can would come up where no screen shows it.
    return ReachablePosition(settings.position, SIZE{settings.size, settings.size}, WorkAreas());
}

void CBodyDlg::SaveSettings() {
    const RECT rect = GetWindowRect();
    settings.position = POINT{rect.left, rect.top};
    WriteCanSettings(*AfxGetApp(), settings);
}
