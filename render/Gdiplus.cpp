// The few GDI+ objects the program uses, each released by its owner.
#include "Gdiplus.h"

#include "PictureHeader.h"
#include "framework/ProgramPath.h"
#include "framework/Trace.h"

void GdiplusSession::Startup() {
    Gdiplus::GdiplusStartupInput input;  // version 1, nothing suppressed
    // Without GDI+ every picture draws as the placeholder box and the label stays empty.
    const Gdiplus::Status status = Gdiplus::GdiplusStartup(&token, &input, nullptr);
    if (status != Gdiplus::Ok) TraceFailure("GdiplusStartup", long(status));
}

void GdiplusSession::Shutdown() {
    if (token) Gdiplus::GdiplusShutdown(token);
    token = 0;
}

GdipImage::GdipImage(const std::wstring& path) {
    // The decoder would take the whole picture into memory before its size could be asked.
    if (!IsDrawablePicture(path)) return;
    if (gdip::GdipLoadImageFromFile(InProgramFolder(path).c_str(), &image) != Gdiplus::Ok) image = nullptr;
}

GdipImage::~GdipImage() {
    if (image) gdip::GdipDisposeImage(image);
}

GdipCanvas::GdipCanvas(int width, int height, int stride, void* pixels) {
    BYTE* firstRow = static_cast<BYTE*>(pixels);
    // GDI+ walks rows from Scan0 by the stride: for bottom-up rows Scan0 is the last row in memory.
    if (stride < 0) firstRow -= ptrdiff_t(stride) * (height - 1);
    if (gdip::GdipCreateBitmapFromScan0(width, height, stride, PixelFormat32bppPARGB, firstRow, &bitmap) != Gdiplus::Ok) {
        bitmap = nullptr;
        return;
    }
    if (gdip::GdipGetImageGraphicsContext(bitmap, &graphics) != Gdiplus::Ok) graphics = nullptr;
}

GdipCanvas::~GdipCanvas() {
    if (graphics) gdip::GdipDeleteGraphics(graphics);
    if (bitmap) gdip::GdipDisposeImage(bitmap);
}

bool MakeOpacityAttributes(GdipImageAttributes& attributes, double opacity) {
    if (gdip::GdipCreateImageAttributes(attributes.receive()) != Gdiplus::Ok) return false;
    // The identity, except the alpha row's own scale.
    Gdiplus::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
    matrix.m[3][3] = Gdiplus::REAL(opacity);
    return gdip::GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                                   Gdiplus::ColorMatrixFlagsDefault) == Gdiplus::Ok;
}
