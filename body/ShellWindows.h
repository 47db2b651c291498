// The shell's own windows that the can opens: the bin's folder, opened or explored, and its
// properties; and the working set trimmed once they have settled, on the can's own timer.
#pragma once
#include <windows.h>

// The folder window opens at once, so what it loaded into the can's process can go now.
void OpenBinWindow(HWND can, bool explore);
void ShowBinProperties(HWND can);
// The shell's windows need a moment before the working set is worth trimming: IDT_SHELL_SETTLE
// comes then, and OnShellSettled trims.
void AwaitShellSettling(HWND can);
void OnShellSettled(HWND can);
