// What an icon shows, pixel by pixel, read back through GDI.
#include "IconPixels.h"

#include "framework/Handles.h"

namespace {

constexpr int kBlack = 0x000000;
constexpr int kBlue = 0x0000FF;

// Has GDI convert the bitmap to 32 bits per pixel whatever its own depth, so colour and mask can
// be read alike. Fewer lines than asked for give an empty result, which IconPixels takes as
// failure.
std::vector<RGBQUAD> Bits(HBITMAP bitmap, int side) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> bits(size_t(side * side));
    WindowDC screen(nullptr);
    if (GetDIBits(screen.get(), bitmap, 0, UINT(side), bits.data(), &info, DIB_RGB_COLORS) != side) bits.clear();
    return bits;
}

}  // namespace

std::vector<int> IconPixels(HICON icon, int side) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return {};
    // GetIconInfo creates both bitmaps for the caller, so they are owned here and freed on each
    // way out.
    BitmapHandle colour(info.hbmColor), mask(info.hbmMask);
    const std::vector<RGBQUAD> colours = Bits(colour.get(), side), masks = Bits(mask.get(), side);
    if (colours.empty() || masks.empty()) return {};
    std::vector<int> pixels;
    for (size_t i = 0; i < colours.size(); ++i) {
        const RGBQUAD c = colours[i];
        // A set mask bit converts to white, so a nonzero red channel means that the colour does
        // not show.
        pixels.push_back(masks[i].rgbRed ? kTransparent : c.rgbRed << 16 | c.rgbGreen << 8 | c.rgbBlue);
    }
    return pixels;
}

// With blue = 5, row 7 is black at x = 0, blue from 1 to 5, transparent from 6 to 14 and black at
// 15.
int BarPixel(int blue, int x, int y) {
    if (y < 6 || y > 9) return kTransparent;
    if (y == 6 || y == 9 || x == 0 || x == 15) return kBlack;
    return x <= blue ? kBlue : kTransparent;
}

int BarFill(HICON icon) {
    const std::vector<int> pixels = IconPixels(icon);
    if (pixels.empty()) return -1;
    // The count starts at index 7 * 16 + 1 = 113, the first inner pixel of row 7, and stops at 14.
    // It is only a candidate: all 256 pixels must then match the bar drawn with that fill, row 8
    // included.
    int blue = 0;
    while (blue < 14 && pixels[size_t(7 * 16 + 1 + blue)] == kBlue) ++blue;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (pixels[size_t(y * 16 + x)] != BarPixel(blue, x, y)) return -1;
    return blue;
}
