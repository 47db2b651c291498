// What the benchmark's tables share besides the clock and the trash: a window.
#pragma once
#include <windows.h>

// A visible layered tool window of this process, as the can's.
HWND CreateLayeredWindow(int size);
