// The label's lettering: white text with a dark translucent outline and shadow on a clear ground.
#pragma once
#include "Gdiplus.h"
#include "framework/Handles.h"

#include <string>

struct LabelFont {
    std::wstring name;
    int size = 0;   // em size in pixels
    int style = 0;  // 1 bold, 2 italic, 4 underline, 8 strikeout
};

struct LabelFrame {
    BitmapHandle bitmap;
    const BYTE* pixels = nullptr;  // bottom-up BGRA rows, premultiplied by each pixel's alpha
    int width = 0;
    int height = 0;
};

// The largest font size a label is drawn in on a screen of that height: a quarter of it, at least 1.
int LabelSizeBound(int screenHeight);
// The size in pixels of a font size meant for 96 DPI, on a monitor of that DPI, within the bound.
int LabelPixelSize(int fontSize, UINT dpi, int screenHeight);

// The text's extent as the label's window would show it, far-aligned inside the primary screen,
// in the named font or, where the system lacks it, in the system's interface font.
Gdiplus::SizeF MeasureLabelText(HWND window, const std::wstring& text, const LabelFont& font);

// Renders the text in its twelve passes (eight for the outline, two for the shadow, the white
// lettering twice) into a new transparent bitmap.
LabelFrame RenderLabel(const std::wstring& text, const LabelFont& font, int width, int height);
