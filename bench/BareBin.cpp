// The soak's baseline for the can's questions: a bare window of the can's title that asks the
// shell what the recycle bin holds once a second, as the can does after each trashing, and
// nothing else. Its memory is Wine's and the C++ runtime's alone.
#include "body/BodyTitle.h"
#include "res/resource.h"

#include <windows.h>
#include <shellapi.h>

namespace {

constexpr UINT_PTR kQuestionTimer = 1;

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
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
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, windowClass.lpszClassName, kBodyTitle, WS_POPUP | WS_VISIBLE, 100, 100,
                                  128, 128, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    SetTimer(window, kQuestionTimer, 1000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
