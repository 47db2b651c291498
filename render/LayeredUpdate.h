// One update of a layered window's whole content from a 32-bit bitmap.
#pragma once
#include <windows.h>

// Selects the bitmap into a memory context compatible with `dc` and hands all of it to the
// window: at `destination` (screen coordinates), or where the window stands when that is null.
// False, with a trace line, when the system refuses; the window then keeps its last frame.
bool UpdateLayeredBitmap(HWND window, HDC dc, HBITMAP bitmap, SIZE extent, const POINT* destination, COLORREF key,
                         const BLENDFUNCTION& blend, DWORD flags);
