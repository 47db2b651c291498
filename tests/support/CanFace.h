// Where the running can's face is opaque, found from the shipped pictures as the program renders them.
#pragma once
#include "Framebuffer.h"

#include <windows.h>

struct CanPixel {
    POINT at;    // from the window's top-left corner
    Rgb colour;  // as it shows at full opacity
};

// The opaque pixel of the empty can of that size nearest the picture's centre.
CanPixel OpaqueCanPixel(int size);
