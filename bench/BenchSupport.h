// What the benchmark's tables share besides the clock: a filled trash, a window.
#pragma once
#include "support/TempFolder.h"

#include <windows.h>
// Adds items to the recycle bin until it holds `target`, a thousand files to a shell call.
void FillTrash(const TempFolder& folder, int& held, int target);
// A visible layered tool window of this process, as the can's.
HWND CreateLayeredWindow(int size);
