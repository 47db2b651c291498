// A window object: one window handle and the one window procedure that hands its messages to
// the object's virtual handlers, for plain windows and dialogs alike.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "Handles.h"

#include <string>

// A window's rectangle on the screen; an empty one, traced, when the window is gone.
RECT WindowRectOf(HWND window);

class CWnd {
public:
    CWnd() = default;
    // A window still open is destroyed here, so its procedure never reaches a freed object.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Registers a window class run by the framework's window procedure, with no cursor, brush or
    // icon. Registering a name again is harmless. Returns false when the system refuses. The class
    // is a Unicode one: its windows keep texts in any script, whatever the system's code page.
    static bool RegisterWindowClass(const wchar_t* className, UINT classStyle);
    // Creates a window of a class from RegisterWindowClass, after PreCreateWindow has had its say.
    // The object is attached from WM_NCCREATE to WM_NCDESTROY.
    bool CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const RECT& rect,
                  HWND parent, UINT id);
    // The same for a class name and title in ASCII: fixed names written in the program's code.
    static bool RegisterWindowClass(const char* className, UINT classStyle);
    bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                  HWND parent, UINT id);
    void DestroyWindow();

    HWND GetSafeHwnd() const { return hwnd; }
    RECT GetWindowRect() const;
    void SetWindowText(const std::wstring& text) { ::SetWindowTextW(hwnd, text.c_str()); }
    // Removes and adds extended styles, without a frame change.
    void ModifyStyleEx(DWORD remove, DWORD add);
    void SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
        ::SetWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
    }
    void ShowWindow(int command) { ::ShowWindow(hwnd, command); }
    void SetTimer(UINT_PTR id, UINT milliseconds) { ::SetTimer(hwnd, id, milliseconds, nullptr); }
    void KillTimer(UINT_PTR id) { ::KillTimer(hwnd, id); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(hwnd, message, wParam, lParam);
    }
    // Gives the window the program's 16 x 16 icon of that resource for both of its sizes. The
    // window only borrows it: the returned owner must live as long as the window shows it.
    IconHandle SetIconFromResource(UINT iconId);

protected:
    // May change the creation record before the window is made; false cancels the creation.
    virtual bool PreCreateWindow(CREATESTRUCTW&) { return true; }
    // Every message of the window comes here first. The base routes WM_TIMER, WM_CONTEXTMENU and
    // WM_DROPFILES to their handlers and everything else to Default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The system's own handling of a message: the default window procedure of a plain window.
    virtual LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // WM_TIMER still gets Default afterwards.
    virtual void OnTimer(UINT_PTR) {}
    virtual void OnContextMenu(HWND, POINT) {}
    // The base only releases the drop.
    virtual void OnDropFiles(HDROP drop) { DragFinish(drop); }

    // Binds the object to its window; from then on the window procedure finds it.
    void Attach(HWND window);
    // The framework's window procedure: plain windows are registered with it, dialogs are
    // subclassed with it once the dialog manager has made them.
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd = nullptr;

private:
    void Detach();
};
