// The few GDI+ objects the program uses, each released by its owner.
#pragma once
#include <windows.h>
// The flat interface is all we call; the C++ wrappers of the header stay unused.
#include <gdiplus.h>

#include "framework/Text.h"

#include <string>

namespace gdip = Gdiplus::DllExports;

// GDI+ for the whole process, from start-up to shutdown.
class GdiplusSession {
public:
    GdiplusSession() = default;
    ~GdiplusSession() { Shutdown(); }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    void Startup();
    void Shutdown();
    // Forgets the session without shutting it down, for a process that ends while a thread may
    // still draw: the system reclaims the library with the process.
    void Abandon() { token = 0; }

private:
    ULONG_PTR token = 0;
};

// A picture decoded from a file; empty when the file could not be decoded or is too large to draw.
class GdipImage {
public:
    explicit GdipImage(const std::wstring& path);
    ~GdipImage();
    GdipImage(const GdipImage&) = delete;
    GdipImage& operator=(const GdipImage&) = delete;

    Gdiplus::GpImage* get() const { return image; }

private:
    Gdiplus::GpImage* image = nullptr;
};

// A GDI+ bitmap laid over pixels that somebody else owns, and a drawing surface on it.
class GdipCanvas {
public:
    // The pixels are 32-bit premultiplied BGRA rows of the given stride (negative for bottom-up).
    GdipCanvas(int width, int height, int stride, void* pixels);
    ~GdipCanvas();
    GdipCanvas(const GdipCanvas&) = delete;
    GdipCanvas& operator=(const GdipCanvas&) = delete;

    Gdiplus::GpGraphics* get() const { return graphics; }

private:
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::GpGraphics* graphics = nullptr;
};

// Owners of the GDI+ objects that come and go with one drawing: fonts, formats, brushes and
// surfaces on a device context.
template <class T, Gdiplus::GpStatus(WINGDIPAPI* Delete)(T*)>
class GdipOwner {
public:
    GdipOwner() = default;
    ~GdipOwner() { reset(); }
    GdipOwner(const GdipOwner&) = delete;
    GdipOwner& operator=(const GdipOwner&) = delete;

    T* get() const { return object; }
    // For the creating call to fill in; only on an empty owner.
    T** receive() { return &object; }
    // Empties the owner, for another try at creating.
    void reset() {
        if (object) Delete(object);
        object = nullptr;
    }

private:
    T* object = nullptr;
};

using GdipFontFamily = GdipOwner<Gdiplus::GpFontFamily, gdip::GdipDeleteFontFamily>;
using GdipFont = GdipOwner<Gdiplus::GpFont, gdip::GdipDeleteFont>;
using GdipStringFormat = GdipOwner<Gdiplus::GpStringFormat, gdip::GdipDeleteStringFormat>;
using GdipBrush = GdipOwner<Gdiplus::GpBrush, gdip::GdipDeleteBrush>;
using GdipGraphics = GdipOwner<Gdiplus::GpGraphics, gdip::GdipDeleteGraphics>;
using GdipImageAttributes = GdipOwner<Gdiplus::GpImageAttributes, gdip::GdipDisposeImageAttributes>;

// Fills empty attributes with a colour matrix that scales every pixel's alpha by `opacity`
// (0.0 to 1.0) and leaves the colours as they are; false when GDI+ refuses.
bool MakeOpacityAttributes(GdipImageAttributes& attributes, double opacity);
