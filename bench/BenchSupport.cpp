// What the benchmark's tables share besides the clock and the trash: a window and the processes
// they start.
#include "BenchSupport.h"

#include "res/resource.h"
#include "support/ProcessWindows.h"

namespace {

constexpr DWORD kExitPatienceMilliseconds = 5000;

}  // namespace

HWND CreateLayeredWindow(int size) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PailwickBench";
    // Registering fails from the second call on, since the class already exists in the process;
    // the window is then created from the class registered first.
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100,
                           100, size, size, nullptr, nullptr, windowClass.hInstance, nullptr);
}

BenchProcess::BenchProcess(const std::wstring& commandLine, const std::wstring& folder, bool exits)
    : run(commandLine, folder.c_str()), exitsByCommand(exits) {}

BenchProcess::~BenchProcess() {
    if (!run.Started()) return;
    if (exitsByCommand)
        if (HWND window = Window()) PostMessageW(window, WM_COMMAND, IDM_EXIT, 0);
    // A program without the Exit command skips the wait through the short circuit. One that has it
    // gets up to 5000 ms, even when no window was found to post to.
    if (!exitsByCommand || !run.WaitForExitCode(kExitPatienceMilliseconds)) run.Terminate();
}

HWND BenchProcess::Window() const {
    // The destructor searches through here too, so ending a program that shows no window first
    // costs this wait.
    return WaitForProcessWindow(run.Id(), [](HWND window) { return IsWindowVisible(window) != FALSE; });
}
