// Window level 0, on the bottom: the can stays below every window while the desktop view
// stands, and comes to the top while the desktop shell window has lost its view.
#include "BodyDlg.h"

#include "framework/Trace.h"
#include "res/resource.h"

bool CBodyDlg::KeepsAtBottom() const { return settings.windowLevel == 0 && desktopDetached == 0; }

void CBodyDlg::OnWindowPosChanging(WINDOWPOS* position) const {
    // What Windows honours: every z-order change of the can goes to the bottom.
    if (KeepsAtBottom()) position->hwndInsertAfter = HWND_BOTTOM;
}

void CBodyDlg::OnWindowPosChanged(const WINDOWPOS& position) {
    // Wine ignores an insert-after changed while the position is changing, so the can also
    // moves itself to the bottom after every change of its place in the z-order.
    if ((position.flags & SWP_NOZORDER) == 0 && KeepsAtBottom()) RequestMoveToBottom();
}

void CBodyDlg::OnActivate(WORD state) {
    // Activation raises the window without always saying so through its position messages.
    if (state != WA_INACTIVE && KeepsAtBottom()) RequestMoveToBottom();
}

void CBodyDlg::RequestMoveToBottom() {
    // Posted rather than done here: a z-order change from inside the window's own position
    // messages is one the system may not carry out.
    if (movingToBottom || moveToBottomPosted) return;
    if (PostMessageW(GetSafeHwnd(), WM_MOVETOBOTTOM, 0, 0))
        moveToBottomPosted = true;
    else
        TraceFailure("PostMessageW");
}

LRESULT CBodyDlg::OnMoveToBottom() {
    moveToBottomPosted = false;
    if (!KeepsAtBottom()) return 0;
    // The move's own WM_WINDOWPOSCHANGED must not ask for yet another move.
    movingToBottom = true;
    SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    movingToBottom = false;
    return 0;
}

void CBodyDlg::OnDesktopWatch() {
    if (settings.windowLevel != 0) return;
    HWND desktop = FindWindowW(L"Progman", L"Program Manager");
    if (!IsWindow(desktop)) return;
    const int detached = GetWindow(desktop, GW_CHILD) ? 0 : 1;
    if (detached == desktopDetached) return;
    desktopDetached = detached;
    if (settings.toolTip && label.IsShown()) label.Hide(true);
    // Detached: topmost and shown. Attached again: the same request, which the position
    // handling above turns into a move to the bottom; Wine may not even report the request as a
    // z-order change, so the move is asked for here as well.
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    if (KeepsAtBottom()) RequestMoveToBottom();
}
