// Shows the can's picture as a layered window's whole content.
#pragma once
#include "CanPictureCache.h"
#include "PictureBounds.h"

#include <windows.h>

#include <string>

// Fits the picture to `size` and hands it to the window at the window's current position. The
// picture comes from the cache, so a step of a fade only changes the opacity.
void UpdateCanWindow(HWND window, CCanPictureCache& pictures, const std::wstring& picture,
                     const PictureBounds& bounds, int size, BYTE opacity);
