// The label's lettering: white text with a dark translucent outline and shadow on a clear ground,
// or a high-contrast theme's tooltip colours.
#pragma once
#include "Gdiplus.h"
#include "framework/Handles.h"

#include <string>
#include <utility>

// The label's colours: its own white lettering on a clear ground, or, while a high-contrast theme
// is on, the theme's tooltip colours on an opaque ground, as the system's own tooltips show.
struct LabelInk {
    bool themed = false;
    COLORREF text = 0;
    COLORREF ground = 0;
    bool operator==(const LabelInk& other) const {
        return themed == other.themed && (!themed || (text == other.text && ground == other.ground));
    }
    bool operator!=(const LabelInk& other) const { return !(*this == other); }
};

struct LabelFont {
    // Most labels take the label's own colours.
    LabelFont(std::wstring face = std::wstring(), int pixels = 0, int styleBits = 0, LabelInk colours = LabelInk())
        : name(std::move(face)), size(pixels), style(styleBits), ink(colours) {}

    std::wstring name;
    int size = 0;   // em size in pixels
    int style = 0;  // 1 bold, 2 italic, 4 underline, 8 strikeout
    LabelInk ink;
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
// lettering twice) into a new transparent bitmap; in the theme's ink, once on its opaque ground.
LabelFrame RenderLabel(const std::wstring& text, const LabelFont& font, int width, int height);
