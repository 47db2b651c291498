// The application object: one copy per executable name, GDI+ for its life, the can as its dialog.
#pragma once
#include "body/BodyDlg.h"
#include "framework/WinApp.h"
#include "render/Gdiplus.h"

class CPailwickApp : public CWinApp {
public:
    // The drive seam reaches the can from here: a test program builds the app with its own drives.
    explicit CPailwickApp(std::shared_ptr<const DriveSystem> drives = SharedSystemDrives()) : body(std::move(drives)) {}

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    GdiplusSession gdiplus;
    CBodyDlg body;
};
