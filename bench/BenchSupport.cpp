// What the benchmark's tables share besides the clock and the trash: a window.
#include "BenchSupport.h"

HWND CreateLayeredWindow(int size) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PailwickBench";
    RegisterClassA(&windowClass);
    return CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100,
                           100, size, size, nullptr, nullptr, windowClass.hInstance, nullptr);
}
