// The shell's own windows that the can opens, and the working set trimmed after them.
#include "ShellWindows.h"

#include "framework/Trace.h"
#include "framework/WorkingSet.h"
#include "res/resource.h"
#include "shell/RecycleBinVerbs.h"

namespace {
constexpr UINT kShellSettleMilliseconds = 1000;
}  // namespace

void OpenBinWindow(HWND can, bool explore) {
    OpenRecycleBin(explore);
    TrimWorkingSetOf(can);
}

void ShowBinProperties(HWND can) {
    ShowRecycleBinProperties();
    AwaitShellSettling(can);
}

void AwaitShellSettling(HWND can) {
    if (!SetTimer(can, IDT_SHELL_SETTLE, kShellSettleMilliseconds, nullptr)) TraceFailure("SetTimer");
}

void OnShellSettled(HWND can) {
    if (!KillTimer(can, IDT_SHELL_SETTLE)) TraceFailure("KillTimer");
    TrimWorkingSetOf(can);
}
