// Shows the can's picture as a layered window's whole content.
#pragma once
#include "PictureBounds.h"

#include <windows.h>

#include <string>

// Fits the picture to `size`, renders it afresh and hands it to the window at the window's
// current position. Keeps nothing between calls, so any thread may call it.
void UpdateCanWindow(HWND window, const std::wstring& picture, const PictureBounds& bounds, int size, BYTE opacity);
