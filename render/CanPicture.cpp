// The can's picture, fitted to its size and rendered into a bitmap for the layered window.
#include "CanPicture.h"

#include "Dib.h"
#include "Gdiplus.h"
#include "PictureHeader.h"

namespace {

constexpr COLORREF kFrameColor = RGB(1, 1, 1);

void FillBox(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT box{left, top, right, bottom};
    BrushHandle brush(CreateSolidBrush(color));
    FillRect(dc, &box, brush.get());
}

// A button-face box with a near-black frame, inset by one untouched pixel that the colour key
// (black) makes transparent.
void DrawPlaceholder(const CanFrame& frame, void* pixels) {
    MemoryDC dc(CreateCompatibleDC(nullptr));
    SelectGuard select(dc.get(), frame.bitmap.get());
    FillBox(dc.get(), 1, 1, frame.width - 1, frame.height - 1, kFrameColor);
    FillBox(dc.get(), 2, 2, frame.width - 2, frame.height - 2, GetSysColor(COLOR_BTNFACE));
    GdiFlush();
    // GDI leaves the alpha byte at zero; some window managers honour it even under a colour
    // key, so everything that must show is made opaque.
    auto* pixel = static_cast<DWORD*>(pixels);
    for (int i = 0; i < frame.width * frame.height; ++i)
        if (pixel[i]) pixel[i] |= 0xFF000000u;
}

}  // namespace

std::optional<PictureBounds> MeasurePictureFile(const std::wstring& picture) {
    // For the kinds drawn, the decoder's bounds are the header's size at the origin: reading the
    // header spares a whole decoding, which the drawing does again anyway.
    const std::optional<PictureSize> size = ReadPictureSize(picture);
    if (!size || !IsDrawableSize(*size)) return std::nullopt;
    return PictureBounds{0, 0, float(size->width), float(size->height)};
}

FittedSize FitPicture(const PictureBounds& bounds, int size) {
    const float w = bounds.width, h = bounds.height;
    if (w > h) return {size, int(h / w * float(size))};
    if (w < h) return {int(w / h * float(size)), size};
    return {size, size};
}

CanFrame RenderCan(const std::wstring& picture, FittedSize fitted) {
    CanFrame frame;
    frame.width = fitted.width;
    frame.height = fitted.height;
    void* pixels = nullptr;
    frame.bitmap = CreateDIB(frame.width, frame.height, 32, &pixels);
    if (!frame.bitmap) return frame;
    frame.pixels = static_cast<const BYTE*>(pixels);

    bool drawn = false;
    {
        GdipImage image(picture);
        GdipCanvas canvas(frame.width, frame.height, -frame.width * 4, pixels);
        drawn = image.get() && canvas.get() &&
                gdip::GdipDrawImageRectI(canvas.get(), image.get(), 0, 0, frame.width, frame.height) == Gdiplus::Ok;
    }
    if (!drawn) {
        frame.colorKey = true;
        DrawPlaceholder(frame, pixels);
    }
    return frame;
}
