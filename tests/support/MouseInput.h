// Mouse input through SendInput, which Wine delivers as if the user had used the mouse.
#pragma once
#include <windows.h>

// Moves the pointer to the screen point with the given button flags (MOUSEEVENTF_LEFTDOWN, ...)
// and lets this thread's windows see the result.
void SendMouse(POINT at, DWORD buttons);

// Presses the left button at `from`, moves in small steps by `by`, and lets go.
void DragWithMouse(POINT from, POINT by);
