// Mouse and keyboard input through SendInput, which Wine delivers as if the user had used them.
#pragma once
#include <windows.h>

#include <vector>

// Moves the pointer to the screen point with the given button flags (MOUSEEVENTF_LEFTDOWN, ...)
// and lets this thread's windows see the result.
void SendMouse(POINT at, DWORD buttons);

// Presses the left button at `from`, moves in small steps by `by`, and lets go.
void DragWithMouse(POINT from, POINT by);

// Presses the keys in order and lets them go in reverse (VK_SHIFT, VK_F10: Shift+F10), for the
// window that has the keyboard focus, and lets this thread's windows see the result.
void SendKeys(const std::vector<WORD>& keys);
