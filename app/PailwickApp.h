// The application object: one copy per executable name, GDI+ for its life, the can as its dialog.
#pragma once
#include "body/BodyDlg.h"
#include "framework/WinApp.h"
#include "render/Gdiplus.h"

#include <optional>

class CPailwickApp : public CWinApp {
public:
    // The drive and sound seams reach the can from here: a test program builds the app with drives
    // or a sound output of its own. The sound output must outlive the app.
    explicit CPailwickApp(std::shared_ptr<const DriveSystem> drives = SharedSystemDrives(),
                          const SoundOutput& sounds = SystemSound())
        : body(*this, std::move(drives), SystemDisplays(), sounds) {}

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    // Set when a switch ran in place of the can.
    std::optional<int> switchExitCode;
    GdiplusSession gdiplus;
    CBodyDlg body;
};
