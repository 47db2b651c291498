// The application object: one copy per executable name, GDI+ for its life, the can as its dialog.
#pragma once
#include "body/BodyDlg.h"
#include "framework/WinApp.h"
#include "render/Gdiplus.h"

class CPailwickApp : public CWinApp {
public:
    CPailwickApp() = default;

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    GdiplusSession gdiplus;
    CBodyDlg body;
};
