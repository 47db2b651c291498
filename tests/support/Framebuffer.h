// The X server's own framebuffer: what is really on the screen, alpha-cut windows and all.
#pragma once
#include "framework/Handles.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Alike within the tolerance in each channel.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Framebuffer {
public:
    // Opens the file named by PAILWICK_FRAMEBUFFER (a Linux path); false when there is none.
    bool Open();
    Rgb Pixel(int x, int y) const;
    // The pixels of row y from left up to right (not included), read at once.
    std::vector<Rgb> Row(int y, int left, int right) const;
    int Width() const { return width; }
    int Height() const { return height; }

private:
    KernelHandle file;
    DWORD imageOffset = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
};

// Waits until the screen at the point shows the colour; false when the time ran out first.
bool ShowsWithin(const Framebuffer& screen, POINT p, const Rgb& expected, DWORD milliseconds);
