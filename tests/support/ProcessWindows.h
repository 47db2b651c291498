// Finding the top-level windows of a process, as a user sees them come and go.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

// The first top-level window of the process, in z-order, that `accept` takes; null when none does.
HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept);
// How many top-level windows of the process `accept` takes.
int CountProcessWindows(DWORD processId, const std::function<bool(HWND)>& accept);
// The same, waited for with this thread's messages pumped; null when none came in time.
HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept, DWORD milliseconds = 10000);

std::string WindowTitle(HWND window);
std::string WindowClass(HWND window);
// A dialog box of the system's dialog class.
bool IsDialog(HWND window);
