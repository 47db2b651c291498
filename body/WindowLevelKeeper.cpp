// Window level 0, on the bottom: the can stays below every window while the desktop view
// stands, and comes to the top while the desktop shell window has lost its view.
#include "WindowLevelKeeper.h"

#include "framework/Trace.h"
#include "res/resource.h"

void CWindowLevelKeeper::OnWindowPosChanging(WINDOWPOS& position) const {
    // What Windows honours: every z-order change of the can goes to the bottom.
    if (KeepsAtBottom()) position.hwndInsertAfter = HWND_BOTTOM;
}

void CWindowLevelKeeper::OnWindowPosChanged(HWND window, const WINDOWPOS& position) {
    // Wine ignores an insert-after changed while the position is changing, so the can also
    // moves itself to the bottom after every change of its place in the z-order.
    if ((position.flags & SWP_NOZORDER) == 0 && KeepsAtBottom()) RequestMoveToBottom(window);
}

void CWindowLevelKeeper::OnActivate(HWND window, WORD state) {
    // Activation raises the window without always saying so through its position messages.
    if (state != WA_INACTIVE && KeepsAtBottom()) RequestMoveToBottom(window);
}

void CWindowLevelKeeper::RequestMoveToBottom(HWND window) {
    // Posted rather than done here: a z-order change from inside the window's own position
    // messages is one the system may not carry out.
    if (movingToBottom || moveToBottomPosted) return;
    if (PostMessageW(window, WM_MOVETOBOTTOM, 0, 0))
        moveToBottomPosted = true;
    else
        TraceFailure("PostMessageW");
}

LRESULT CWindowLevelKeeper::OnMoveToBottom(HWND window) {
    moveToBottomPosted = false;
    if (!KeepsAtBottom()) return 0;
    // The move's own WM_WINDOWPOSCHANGED must not ask for yet another move.
    movingToBottom = true;
    if (!SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE)) TraceFailure("SetWindowPos");
    movingToBottom = false;
    return 0;
}

bool CWindowLevelKeeper::FindDesktop(bool& detached) {
    HWND desktop = FindWindowW(L"Progman", L"Program Manager");
    if (!IsWindow(desktop)) return false;
    detached = GetWindow(desktop, GW_CHILD) == nullptr;
    return true;
}

bool CWindowLevelKeeper::DesktopViewChanged() {
    bool detached = false;
    if (level != WindowLevel::Bottom || !FindDesktop(detached) || detached == desktopDetached) return false;
    desktopDetached = detached;
    return true;
}

void CWindowLevelKeeper::OnDesktopMadeAnew(HWND window) {
    if (level != WindowLevel::Bottom) return;
    // A desktop not yet made leaves the window as it stands; the next look of the watch finds it.
    bool detached = false;
    if (FindDesktop(detached)) desktopDetached = detached;
    FollowDesktop(window);
}

void CWindowLevelKeeper::FollowDesktop(HWND window) {
    // Detached: topmost and shown. Attached again: the same request, which the position
    // handling above turns into a move to the bottom; Wine may not even report the request as a
    // z-order change, so the move is asked for here as well.
    if (!SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW)) TraceFailure("SetWindowPos");
    if (KeepsAtBottom()) RequestMoveToBottom(window);
}

void CWindowLevelKeeper::HoldForward(HWND window) {
    heldForward = true;
    if (!SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW)) TraceFailure("SetWindowPos");
}

void CWindowLevelKeeper::Release(HWND window) {
    if (!heldForward) return;
    heldForward = false;
    if (KeepsAtBottom()) RequestMoveToBottom(window);
}
