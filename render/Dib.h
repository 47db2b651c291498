// The 32-bit off-screen bitmaps that layered windows take as their content.
#pragma once
#include "framework/Handles.h"

// A bottom-up DIB section, all zero bytes (transparent black); empty for 8 bits or less, or
// when the system refuses. bits, when given, receives the pixel memory.
BitmapHandle CreateDIB(int width, int height, int bitCount, void** bits = nullptr);
