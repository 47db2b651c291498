// The label's lettering: white text with a dark translucent outline and shadow on a clear ground.
#include "LabelDrawing.h"

#include "Dib.h"
#include "framework/Trace.h"

#include <algorithm>

namespace {

constexpr Gdiplus::ARGB kShade = 0xB4000000;   // 180, 0, 0, 0
constexpr Gdiplus::ARGB kLetter = 0xFFFFFFFF;  // 255, 255, 255, 255

struct Pass {
    Gdiplus::ARGB colour;
    float x, y;
};
// The eight neighbours of (1, 1) make the outline, two steps towards the lower right the
// shadow; the lettering goes on top twice, which makes its anti-aliased edges fuller.
constexpr Pass kPasses[] = {
    {kShade, 0, 1}, {kShade, 0, 0}, {kShade, 1, 0}, {kShade, 2, 0},  {kShade, 2, 1},   {kShade, 2, 2},
    {kShade, 1, 2}, {kShade, 0, 2}, {kShade, 2, 3}, {kShade, 3, 3}, {kLetter, 1, 1}, {kLetter, 1, 1},
};

// The style bits GDI+ knows; any other bit would make it refuse the font.
constexpr int kStyleBits = Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline |
                           Gdiplus::FontStyleStrikeout;

// The face of the system's own message texts: every system has it, whatever the profile names.
std::wstring SystemInterfaceFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        TraceFailure("SystemParametersInfoW");
        return std::wstring();
    }
    return metrics.lfMessageFont.lfFaceName;
}

// The family and font of the label. A name the system lacks, or none, has no family in GDI+ and
// would leave the label without text: the system's interface face stands in for it then.
struct Typeface {
    GdipFontFamily family;
    GdipFont font;

    explicit Typeface(const LabelFont& label) {
        if (!Make(label.name, label) && !Make(SystemInterfaceFace(), label)) TraceFailure("GdipCreateFont");
    }

private:
    bool Make(const std::wstring& face, const LabelFont& label) {
        font.reset();
        family.reset();
        if (face.empty() || gdip::GdipCreateFontFamilyFromName(face.c_str(), nullptr, family.receive()) != Gdiplus::Ok)
            return false;
        return gdip::GdipCreateFont(family.get(), float(label.size), label.style & kStyleBits, Gdiplus::UnitPixel,
                                    font.receive()) == Gdiplus::Ok;
    }
};

}  // namespace

int LabelSizeBound(int screenHeight) {
    // A label larger than the screen cannot be read, and its drawing would hold up every fade
    // and the exit for seconds (2000 pixels took 6.5 s, 5000 took 35 s). A line is about 1.2
    // times the size high, so at a quarter of the screen even a text that wraps into three lines
    // stays on it.
    return std::max(screenHeight / 4, 1);
}

int LabelPixelSize(int fontSize, UINT dpi, int screenHeight) {
    return std::min(MulDiv(fontSize, int(dpi), 96), LabelSizeBound(screenHeight));
}

Gdiplus::SizeF MeasureLabelText(HWND window, const std::wstring& text, const LabelFont& font) {
    Gdiplus::RectF bounds(0, 0, 0, 0);
    Typeface typeface(font);
    if (!typeface.font.get()) return Gdiplus::SizeF(0, 0);
    WindowDC dc(window);
    GdipGraphics graphics;
    GdipStringFormat format;
    if (gdip::GdipCreateFromHDC(dc.get(), graphics.receive()) != Gdiplus::Ok ||
        gdip::GdipCreateStringFormat(0, LANG_NEUTRAL, format.receive()) != Gdiplus::Ok)
        return Gdiplus::SizeF(0, 0);
    gdip::GdipSetStringFormatAlign(format.get(), Gdiplus::StringAlignmentFar);
    const Gdiplus::RectF layout(0, 0, float(GetSystemMetrics(SM_CXSCREEN)), float(GetSystemMetrics(SM_CYSCREEN)));
    gdip::GdipMeasureString(graphics.get(), text.c_str(), INT(text.size()), typeface.font.get(), &layout,
                            format.get(), &bounds, nullptr, nullptr);
    return Gdiplus::SizeF(bounds.Width, bounds.Height);
}

namespace {

Gdiplus::ARGB Opaque(COLORREF colour) {
    return 0xFF000000u | (Gdiplus::ARGB(GetRValue(colour)) << 16) | (Gdiplus::ARGB(GetGValue(colour)) << 8) |
           GetBValue(colour);
}

void DrawString(Gdiplus::GpGraphics* canvas, const std::wstring& text, Gdiplus::GpFont* font, Gdiplus::ARGB colour,
                float x, float y) {
    GdipBrush brush;
    if (gdip::GdipCreateSolidFill(colour, reinterpret_cast<Gdiplus::GpSolidFill**>(brush.receive())) != Gdiplus::Ok) return;
    const Gdiplus::RectF origin(x, y, 0, 0);
    gdip::GdipDrawString(canvas, text.c_str(), -1, font, &origin, nullptr, brush.get());
}

// A theme's colours must read exactly as the user chose them: no outline, no shade, no
// translucent edge against whatever lies beneath.
void DrawThemed(Gdiplus::GpGraphics* canvas, const std::wstring& text, Gdiplus::GpFont* font, const LabelInk& ink) {
    gdip::GdipGraphicsClear(canvas, Opaque(ink.ground));
    DrawString(canvas, text, font, Opaque(ink.text), 1, 1);
}

}  // namespace

LabelFrame RenderLabel(const std::wstring& text, const LabelFont& font, int width, int height) {
    LabelFrame frame;
    frame.width = width;
    frame.height = height;
    void* pixels = nullptr;
    frame.bitmap = CreateDIB(width, height, 32, &pixels);
    if (!frame.bitmap) return frame;
    frame.pixels = static_cast<const BYTE*>(pixels);

    Typeface typeface(font);
    GdipCanvas canvas(width, height, -width * 4, pixels);
    if (!typeface.font.get() || !canvas.get()) return frame;
    gdip::GdipSetSmoothingMode(canvas.get(), Gdiplus::SmoothingModeAntiAlias);
    gdip::GdipSetTextRenderingHint(canvas.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);
    if (font.ink.themed) {
        DrawThemed(canvas.get(), text, typeface.font.get(), font.ink);
        return frame;
    }
    for (const Pass& pass : kPasses) DrawString(canvas.get(), text, typeface.font.get(), pass.colour, pass.x, pass.y);
    return frame;
}
