// The 32-bit off-screen bitmaps that layered windows take as their content.
#include "Dib.h"

BitmapHandle CreateDIB(int width, int height, int bitCount, void** bits) {
    // Up to 8 bits, GDI would read a colour table after the header, and BITMAPINFO has room for
    // just one entry.
    if (bitCount <= 8) return BitmapHandle();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = WORD(bitCount);
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    WindowDC screen(nullptr);
    BitmapHandle bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // The pixel memory belongs to the bitmap and goes with it; on failure the caller's pointer is
    // cleared, not left stale.
    if (bits) *bits = bitmap ? pixels : nullptr;
    return bitmap;
}
