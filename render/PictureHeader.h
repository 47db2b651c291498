// A picture file's size in pixels as its header states it, read before anything is decoded.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct PictureSize {
    uint32_t width;
    uint32_t height;
};

// The size a PNG, JPEG, GIF or BMP file declares; nothing for a file of another kind or one that
// cannot be read.
std::optional<PictureSize> ReadPictureSize(const std::wstring& path);

// Decoding and drawing a picture costs time and memory in proportion to its pixels: at 2048 x 2048
// (16 MB decoded) one drawing takes about two fade frames here; a larger picture is not drawn.
constexpr int kLargestPictureSide = 2048;
constexpr uint64_t kMaxPicturePixels = uint64_t(kLargestPictureSide) * kLargestPictureSide;

// True when a picture of that size is small enough to draw.
bool IsDrawableSize(const PictureSize& size);
// True when the file is a picture of a kind we know, small enough to draw.
bool IsDrawablePicture(const std::wstring& path);
