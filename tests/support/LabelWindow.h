// The running program's information label, found from outside by its title.
#pragma once
#include <windows.h>

// The program's label window, once it is on screen (or off it, as asked); null when it did not
// come to that within the time.
HWND WaitForLabel(DWORD processId, bool visible, DWORD milliseconds = 10000);
// The label window, shown or not, once the label has been placed for a text (hidden, it stands
// at an empty rectangle until then); null when that did not happen within the time.
HWND WaitForPlacedLabel(DWORD processId, DWORD milliseconds = 10000);
