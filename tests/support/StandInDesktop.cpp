// Test windows: plain ones of a named class, and the desktop chain the shell has and Wine lacks.
#include "StandInDesktop.h"

#include "PailwickProcess.h"

namespace {

// Counts the refresh key presses (F5, lParam 0) in the window's user data: the test pumps its
// messages while it waits, so they are counted where they arrive.
LRESULT CALLBACK CountingRefreshes(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_F5 && lParam == 0)
        SetWindowLongPtrA(window, GWLP_USERDATA, GetWindowLongPtrA(window, GWLP_USERDATA) + 1);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateTestWindow(const char* className, const char* title, DWORD style, HWND parent, WNDPROC procedure) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, title, style, 100, 100, 300, 200, parent, nullptr, windowClass.hInstance, nullptr);
}

StandInDesktop::StandInDesktop() : progman(CreateTestWindow("Progman", "Program Manager", WS_POPUP, nullptr)) {
    AttachView();
}

StandInDesktop::~StandInDesktop() { DestroyWindow(progman); }

void StandInDesktop::AttachView() {
    view = CreateTestWindow("SHELLDLL_DefView", "", WS_CHILD, progman);
    listView = CreateTestWindow("SysListView32", "FolderView", WS_CHILD, view, CountingRefreshes);
}

void StandInDesktop::DetachView() { DestroyWindow(view); }

LONG_PTR StandInDesktop::Refreshes() const {
    PumpMessages(0);
    return GetWindowLongPtrA(listView, GWLP_USERDATA);
}
