// The X server's own framebuffer: what is really on the screen, alpha-cut windows and all.
#pragma once
#include "framework/Handles.h"

#include <windows.h>

#include <string>

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

class Framebuffer {
public:
    // Opens the file named by PAILWICK_FRAMEBUFFER (a Linux path); false when there is none.
    bool Open();
    Rgb Pixel(int x, int y) const;
    int Width() const { return width; }
    int Height() const { return height; }

private:
    KernelHandle file;
    DWORD imageOffset = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
};
