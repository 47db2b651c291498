// What the benchmark's tables share besides the clock: a filled trash, a window.
#include "BenchSupport.h"

#include "support/Trash.h"

#include <algorithm>

void FillTrash(const TempFolder& folder, int& held, int target) {
    while (held < target) {
        const int batch = std::min(1000, target - held);
        std::string list;
        for (int i = 0; i < batch; ++i) list += folder.WriteFile("item" + std::to_string(held + i) + ".txt") + '\0';
        list.pop_back();  // TrashFile adds the list's final terminator
        TrashFile(list);
        held += batch;
    }
}

HWND CreateLayeredWindow(int size) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PailwickBench";
    RegisterClassA(&windowClass);
    return CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100,
                           100, size, size, nullptr, nullptr, windowClass.hInstance, nullptr);
}
