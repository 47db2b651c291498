// Trimming the program's own working set, so it stays small while idle.
#pragma once
#include <windows.h>

// Empties the working set of the process that owns the window. Failures change nothing.
void TrimWorkingSetOf(HWND window);
