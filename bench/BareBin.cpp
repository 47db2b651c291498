// The soak's baseline: a bare window of the can's title that does what the can asks of the system
// and nothing else: it asks the shell what the recycle bin holds once a second (more often than
// the can asks while a file a second is trashed) and throws dropped files into the bin.
// Its memory is Wine's and the C++ runtime's alone.
#include "body/BodyTitle.h"
#include "res/resource.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

constexpr UINT_PTR kQuestionTimer = 1;

void Drop(HWND window, HDROP drop) {
    std::wstring list;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        wchar_t name[MAX_PATH] = {};
        DragQueryFileW(drop, i, name, MAX_PATH);
        list += name;
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    DragFinish(drop);
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = window;
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_ALLOWUNDO;
    SHFileOperationW(&operation);
}

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DROPFILES:
        Drop(window, reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_TIMER: {
        SHQUERYRBINFO info{};
        info.cbSize = sizeof info;
        SHQueryRecycleBinA("C:\\", &info);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_EXIT) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "PailwickBareBin";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_ACCEPTFILES, windowClass.lpszClassName, kBodyTitle, WS_POPUP | WS_VISIBLE, 100, 100,
                                  128, 128, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    SetTimer(window, kQuestionTimer, 1000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
