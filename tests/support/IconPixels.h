// What an icon shows, pixel by pixel, read back through GDI.
#pragma once
#include <windows.h>

#include <vector>

constexpr int kTransparent = -1;

// The icon's side x side pixels, top row first: 0xRRGGBB where the mask lets the colour show,
// kTransparent where it does not. Empty when the icon cannot be read.
std::vector<int> IconPixels(HICON icon, int side = 16);

// The busy icon's frame drawing: transparent but for rows 6 to 9, a black outline around a
// 14 x 2 inner area filled from the left with pure blue to `blue` pixels.
int BarPixel(int blue, int x, int y);

// How many pixels of the bar's inner row are blue, or -1 when the icon is not such a bar.
int BarFill(HICON icon);
