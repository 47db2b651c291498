// Picture files of the kinds and layouts the program meets but the tests' writer does not make.
#include "OddPictures.h"

#include <windows.h>

std::string TopDownBmp(int width, int height) {
    const int stride = (width * 3 + 3) & ~3;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = DWORD(stride * height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    bytes.append(info.biSizeImage, '\x80');
    return bytes;
}

// A clear code before every second pixel keeps the codes at three bits.
std::string SolidGif(int width, int height) {
    std::string bytes = "GIF89a";
    auto word = [&](int value) { bytes += char(value & 0xFF); bytes += char(value >> 8); };
    word(width);
    word(height);
    bytes += std::string("\x80\x00\x00", 3);  // a global table of two colours
    bytes += std::string("\x20\x40\xFF\x00\x00\x00", 6);
    bytes += ',';
    word(0);
    word(0);
    word(width);
    word(height);
    bytes += '\0';
    bytes += '\x02';                            // the smallest code size
    std::string codes;
    unsigned buffer = 0, bits = 0;
    auto put = [&](unsigned code) {
        buffer |= code << bits;
        for (bits += 3; bits >= 8; bits -= 8, buffer >>= 8) codes += char(buffer & 0xFF);
    };
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0) put(4);
        put(0);
    }
    put(5);
    if (bits) codes += char(buffer & 0xFF);
    for (size_t at = 0; at < codes.size(); at += 255) {
        const std::string block = codes.substr(at, 255);
        bytes += char(block.size());
        bytes += block;
    }
    bytes += std::string("\0;", 2);
    return bytes;
}
