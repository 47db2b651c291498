// A thin wrapper around a window handle.
#include "Wnd.h"

RECT CWnd::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    return rect;
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add) {
    LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrA(hwnd, GWL_EXSTYLE, (style & ~LONG_PTR(remove)) | LONG_PTR(add));
}
