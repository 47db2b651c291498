// The can's picture, fitted to its size and rendered into a bitmap for the layered window.
#pragma once
#include "PictureBounds.h"
#include "framework/Handles.h"

#include <optional>
#include <string>

// The picture's bounds as its decoder would report them, read from its header; nothing for a file
// that is not a picture of a kind drawn.
std::optional<PictureBounds> MeasurePictureFile(const std::wstring& picture);

struct FittedSize {
    int width;
    int height;
};

// Fits a picture into a square of side `size`, keeping its proportions; the shorter side truncates.
FittedSize FitPicture(const PictureBounds& bounds, int size);

struct CanFrame {
    BitmapHandle bitmap;
    const BYTE* pixels = nullptr;  // bottom-up BGRA rows, premultiplied by each pixel's alpha
    int width = 0;
    int height = 0;
    bool colorKey = false;  // the placeholder box: shown through colour keying, not alpha
};

// Decodes the picture afresh and draws it into a new bitmap of the given size. A picture that
// cannot be drawn gives the placeholder box instead.
CanFrame RenderCan(const std::wstring& picture, FittedSize fitted);
