// The application object: one copy per executable name, GDI+ for its life, the can as its dialog.
#include "PailwickApp.h"

#include <commctrl.h>

CPailwickApp theApp;

BOOL CPailwickApp::InitInstance() {
    // The mutex is never closed: the system releases it when the process ends, which is exactly
    // when the next copy may start.
    const std::string mutexName = "Orvo's " + AppName();
    if (!CreateMutexA(nullptr, TRUE, mutexName.c_str()) || GetLastError() == ERROR_ALREADY_EXISTS) return FALSE;

    gdiplus.Startup();
    InitCommonControls();
    SetRegistryKey("orvo's tool");
    CWinApp::InitInstance();
    body.DoModal();
    return FALSE;
}

int CPailwickApp::ExitInstance() {
    gdiplus.Shutdown();
    return CWinApp::ExitInstance();
}
