// A window object: one window handle and the one window procedure that hands its messages to
// the object's virtual handlers, for plain windows and dialogs alike.
#include "Wnd.h"

#include "Text.h"
#include "Trace.h"

#include <windowsx.h>

namespace {

// Links each window to its object through a window property of this name. CreateEx passes the
// object along as the creation parameter, WindowProcedure attaches it at WM_NCCREATE, and later
// messages look it up and go to the virtual WindowProc, which hands what it does not finish to
// Default. Dialogs attach from their own dialog procedure instead. WM_NCDESTROY undoes the link,
// so `hwnd` is null again once the window is gone.
const wchar_t kThisProperty[] = L"CWnd.this";

}  // namespace

// Derived parts are already destroyed here, so their overrides do not see the closing messages. A
// class that needs them must call DestroyWindow in its own destructor.
CWnd::~CWnd() { DestroyWindow(); }

bool CWnd::RegisterWindowClass(const wchar_t* className, UINT classStyle) {
    WNDCLASSW windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // A class registered earlier counts as success, so several objects can share one name; the
    // first registration's style stays in force.
    return RegisterClassW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWnd::RegisterWindowClass(const char* className, UINT classStyle) {
    return RegisterWindowClass(FromAscii(className).c_str(), classStyle);
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const RECT& rect,
                    HWND parent, UINT id) {
    CREATESTRUCTW create{};
    create.lpCreateParams = this;
    create.hInstance = GetModuleHandleW(nullptr);
    create.hMenu = reinterpret_cast<HMENU>(UINT_PTR(id));
    create.hwndParent = parent;
    create.cy = rect.bottom - rect.top;
    create.cx = rect.right - rect.left;
    create.y = rect.top;
    create.x = rect.left;
    create.style = LONG(style);
    create.lpszName = title;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // The window is made from the record, not from the parameters, and only after this hook
    // agrees. lpCreateParams must still point to this CWnd, because WindowProcedure casts it back.
    if (!PreCreateWindow(create)) return false;
    return CreateWindowExW(create.dwExStyle, create.lpszClass, create.lpszName, DWORD(create.style), create.x,
                           create.y, create.cx, create.cy, create.hwndParent, create.hMenu, create.hInstance,
                           create.lpCreateParams) != nullptr;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                    HWND parent, UINT id) {
    // The converted strings are temporaries that live until the whole call has returned, which
    // covers the window's creation.
    return CreateEx(exStyle, FromAscii(className).c_str(), title ? FromAscii(title).c_str() : nullptr, style, rect,
                    parent, id);
}

void CWnd::DestroyWindow() {
    // WM_NCDESTROY arrives during this call and clears `hwnd`, so calling again does nothing.
    if (hwnd) ::DestroyWindow(hwnd);
}

RECT WindowRectOf(HWND window) {
    RECT rect{};
    if (!::GetWindowRect(window, &rect)) TraceFailure("GetWindowRect");
    return rect;
}

RECT CWnd::GetWindowRect() const { return WindowRectOf(hwnd); }

void CWnd::ModifyStyleEx(DWORD remove, DWORD add) {
    LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // Removal comes first, so a bit in both masks ends up set: 0x88 with 0x08 removed and 0x20
    // added gives 0xA0.
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, (style & ~LONG_PTR(remove)) | LONG_PTR(add));
}

IconHandle CWnd::SetIconFromResource(UINT iconId) {
    IconHandle icon(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));
    // Without it the window shows the system's default icon.
    if (!icon) TraceFailure("LoadImageW");
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon.get()));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
    // The window uses the icon without owning it, so the caller must keep the returned handle as
    // long as the window shows it.
    return icon;
}

void CWnd::Attach(HWND window) {
    hwnd = window;
    SetPropW(window, kThisProperty, this);
}

void CWnd::Detach() {
    RemovePropW(hwnd, kThisProperty);
    hwnd = nullptr;
}

LRESULT CALLBACK CWnd::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<CWnd*>(GetPropW(window, kThisProperty));
    if (!self && message == WM_NCCREATE) {
        self = static_cast<CWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Attach(window);
    }
    // A few messages (WM_GETMINMAXINFO) come before WM_NCCREATE, with nobody attached yet.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The last message: the default runs while the object still knows its window.
        const LRESULT result = self->WindowProc(message, wParam, lParam);
        // The object is used again after its handler returns, so no handler may delete it during
        // WM_NCDESTROY.
        self->Detach();
        return result;
    }
    return self->WindowProc(message, wParam, lParam);
}

// CDialog overrides this to call the dialog manager's procedure.
LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_CONTEXTMENU:
        // The macros keep the sign: a screen left of the primary one has negative coordinates, and
        // the keyboard sends -1, -1.
        OnContextMenu(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    }
    return Default(message, wParam, lParam);
}
