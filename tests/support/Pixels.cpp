// Reading the program's bitmaps and writing test pictures.
#include "Pixels.h"

#include "render/Gdiplus.h"

#include <vector>

// Converts between coordinates and raw 32-bit pixels in both directions: reading flips y because
// the rows are bottom-up, while writing fills a top-down array from a callback and has GDI+ encode
// it. With height 3, y 0 reads memory row 2.
Bgra PixelAt(const BYTE* rows, int width, int height, int x, int y) {
    const BYTE* p = rows + (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4;
    return Bgra{p[0], p[1], p[2], p[3]};
}

bool WritePicture(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour,
                  PictureFormat format) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[size_t(y) * size_t(width) + size_t(x)] = colour(x, y);
    Gdiplus::GpBitmap* bitmap = nullptr;
    // GDI+ uses the pixel array in place instead of copying it, so the vector must outlive the
    // bitmap. The positive stride makes row 0 the top one.
    if (gdip::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppARGB,
                                        reinterpret_cast<BYTE*>(pixels.data()), &bitmap) != Gdiplus::Ok)
        return false;
    // The built-in encoders' class identifiers differ in their first field only.
    unsigned long first = 0;
    switch (format) {
    case PictureFormat::Bmp: first = 0x557cf400; break;
    case PictureFormat::Jpeg: first = 0x557cf401; break;
    case PictureFormat::Gif: first = 0x557cf402; break;
    case PictureFormat::Png: first = 0x557cf406; break;
    }
    const CLSID encoder = {first, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    const bool saved = gdip::GdipSaveImageToFile(bitmap, Widen(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
    gdip::GdipDisposeImage(bitmap);
    return saved;
}
