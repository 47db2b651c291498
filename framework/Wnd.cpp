// A thin wrapper around a window handle.
#include "Wnd.h"

RECT CWnd::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    return rect;
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrA(hwnd, GWL_EXSTYLE, (style & ~LONG_PTR(remove)) | LONG_PTR(add));
    if (flags) ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
}
