// The body window's messages and commands.
#include "BodyDlg.h"
#include "Fades.h"

namespace {
constexpr WPARAM kCommandExit = 101;
}

LRESULT CBodyDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_NCHITTEST:
        return OnNcHitTest();
    case WM_COMMAND:
        if (OnCommand(wParam)) return 0;
        break;
    case WM_FADEINDONE:
        DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(lParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CBodyDlg::OnTimer(UINT_PTR id) {
    if (id != kPollTimer) return;
    const std::string shown = currentPicture;
    ChoosePicture();
    if (currentPicture == shown) return;
    MeasurePicture();
    DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(alpha));
}

bool CBodyDlg::OnCommand(WPARAM command) {
    switch (command) {
    case IDOK:
    case IDCANCEL:
        // Enter, Esc and a close request must not end the can; only Exit does.
        return true;
    case kCommandExit:
        if (effect) RunExitFade(kFadeStepMilliseconds);
        EndDialog(0);
        return true;
    }
    return false;
}

void CBodyDlg::RunExitFade(DWORD stepMilliseconds) {
    for (int opacity : ExitFadeSteps(alpha)) {
        DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(opacity));
        Sleep(stepMilliseconds);
    }
}

void CBodyDlg::OnDestroy() {
    KillTimer(kPollTimer);
    KillTimer(kDesktopWatchTimer);
    SaveSettings();
    icon.reset();
}

void CBodyDlg::OnWindowPosChanging(WINDOWPOS* position) const {
    // On the bottom: every z-order change goes to the bottom while the desktop view stands.
    if (desktopDetached == 0 && windowLevel == 0) position->hwndInsertAfter = HWND_BOTTOM;
}

LRESULT CBodyDlg::OnNcHitTest() const {
    // A caption everywhere lets the system drag the can by any point.
    return noMove ? HTCLIENT : HTCAPTION;
}
