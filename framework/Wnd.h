// A thin wrapper around a window handle.
#pragma once
#include <windows.h>

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return hwnd; }
    RECT GetWindowRect() const;
    void SetWindowText(const char* text) { ::SetWindowTextA(hwnd, text); }
    // Removes and adds extended styles, without a frame change.
    void ModifyStyleEx(DWORD remove, DWORD add);
    void SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
        ::SetWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
    }
    void SetTimer(UINT_PTR id, UINT milliseconds) { ::SetTimer(hwnd, id, milliseconds, nullptr); }
    void KillTimer(UINT_PTR id) { ::KillTimer(hwnd, id); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(hwnd, message, wParam, lParam);
    }

protected:
    HWND hwnd = nullptr;
};
