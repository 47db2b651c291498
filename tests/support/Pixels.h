// Reading the program's bitmaps and writing test pictures.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

struct Bgra {
    int b, g, r, a;
    bool operator==(const Bgra& o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};

// The pixel at (x, y), counted from the top, of bottom-up 32-bit rows.
Bgra PixelAt(const BYTE* bottomUpRows, int width, int height, int x, int y);

enum class PictureFormat { Png, Jpeg, Gif, Bmp };

// Writes a picture whose pixel (x, y) is the straight (not premultiplied) ARGB colour from `colour`.
bool WritePicture(const std::string& path, int width, int height, const std::function<uint32_t(int x, int y)>& colour,
                  PictureFormat format);
inline bool WritePng(const std::string& path, int width, int height, const std::function<uint32_t(int x, int y)>& colour) {
    return WritePicture(path, width, height, colour, PictureFormat::Png);
}
