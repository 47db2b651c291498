// The body window's messages.
#include "BodyDlg.h"
#include "Fades.h"

#include "res/resource.h"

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
    case WM_NCLBUTTONDOWN:
        OnNcButtonDown();
        break;
    case WM_NCRBUTTONDOWN:
        return OnNcRButtonDown();
    case WM_NCRBUTTONUP:
        OnNcRButtonUp();
        break;
    case WM_COMMAND:
        if (OnCommand(wParam)) return 0;
        break;
    case WM_RECYCLEBINANSWER:
        return OnRecycleBinAnswer();
    case WM_DEVICECHANGE:
        OnDrivesChanged();
        break;
    case WM_SETTINGCHANGE:
        OnSettingChange();
        break;
    case WM_FADEINDONE:
        return OnFadeInDone(lParam);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CBodyDlg::OnTimer(UINT_PTR id) {
    // The answer comes as WM_RECYCLEBINANSWER.
    if (id == IDT_POLL && recycleBin) recycleBin->Poll();
}

LRESULT CBodyDlg::OnFadeInDone(LPARAM opacity) {
    DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(opacity));
    return 0;
}

void CBodyDlg::RunExitFade(DWORD stepMilliseconds) {
    for (int opacity : ExitFadeSteps(alpha)) {
        DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(opacity));
        Sleep(stepMilliseconds);
    }
}

void CBodyDlg::OnDestroy() {
    KillTimer(IDT_POLL);
    KillTimer(IDT_DESKTOP_WATCH);
    // A question in flight runs on without the window; its answer goes nowhere.
    recycleBin.reset();
    SaveSettings();
    label.Destroy();
    icon.reset();
}

void CBodyDlg::OnWindowPosChanging(WINDOWPOS* position) const {
    // On the bottom: every z-order change goes to the bottom while the desktop view stands.
    if (desktopDetached == 0 && windowLevel == 0) position->hwndInsertAfter = HWND_BOTTOM;
}

LRESULT CBodyDlg::OnNcHitTest() {
    // The pointer is over the can's face: the label is wanted (its fade-in waits for the hover
    // delay and checks again).
    if (toolTip && !label.IsShown()) label.Show();
    // A caption everywhere lets the system drag the can by any point.
    return noMove ? HTCLIENT : HTCAPTION;
}

LRESULT CBodyDlg::OnNcRButtonDown() {
    OnNcButtonDown();
    // Wine's default handling of a right press on a caption waits for the release itself and
    // swallows it, so WM_NCRBUTTONUP, where the menu opens, would never come. The can has no
    // system menu, so on Windows the default shows nothing here either.
    return 0;
}

void CBodyDlg::OnNcButtonDown() {
    if (toolTip && label.IsShown()) label.Hide(true);
}

void CBodyDlg::OnSettingChange() {
    label.UpdateMonitors();
    KeepOnScreen();
    OnDrivesChanged();
}
