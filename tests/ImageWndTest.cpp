// The picture preview painting for real into its window: size, place, opacity, and nothing at all
// without a picture.
#include "dialogs/ImageWnd.h"
#include "framework/Handles.h"
#include "framework/Text.h"
#include "support/Pixels.h"
#include "support/SolidWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Paints the preview into a real window and judges it by the pixels read back from the screen. The
// fixture nests the preview in a magenta child of a magenta top-level window, so an unpainted spot
// is recognisable by its colour. Each test sets the preview's public fields, calls Paint for a
// fresh top-down copy, and compares single pixels or the extent of the picture with computed
// values.
constexpr int kWidth = 120, kHeight = 100;
constexpr COLORREF kUnderneath = RGB(255, 0, 255);
constexpr uint32_t kRed = 0xFFFF0000u;

// A top-level window of the test's own, magenta where nothing paints over it, holding one preview.
class PreviewHost : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so Paint is not reached without a
    // preview window.
    void SetUp() override {
        ASSERT_TRUE(host.get());
        ASSERT_TRUE(preview.Create(frame.get(), L"EmptyImageWnd", 1692));
    }

    // Paints the preview afresh and reads back what its window shows.
    std::vector<Bgra> Paint() {
        // RDW_UPDATENOW paints before the call returns, so the copy below sees the result.
        // RDW_ERASE brings the magenta back, without which an earlier picture could pass for a new
        // one, and RDW_ALLCHILDREN reaches the preview two levels down.
        RedrawWindow(host.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        WindowDC screen(preview.GetSafeHwnd());
        MemoryDC copy(CreateCompatibleDC(screen.get()));
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        // With row 0 at the top, pixel (x, y) is at index y * kWidth + x, as At expects; a
        // positive height would turn the picture upside down.
        info.bmiHeader.biHeight = -kHeight;  // top-down
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a row needs no padding, so the whole bitmap can be walked as one run of
        // four-byte pixels.
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        BitmapHandle bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        // Declared after the bitmap and the memory DC, so it is destroyed before either of them.
        SelectGuard select(copy.get(), bitmap.get());
        BitBlt(copy.get(), 0, 0, kWidth, kHeight, screen.get(), 0, 0, SRCCOPY);
        // GDI may batch its calls; the section's memory can be read directly only once the blit
        // has been carried out.
        GdiFlush();
        const auto* pixel = static_cast<const BYTE*>(bits);
        std::vector<Bgra> pixels;
        // The bytes lie in the order blue, green, red, unused. They are copied out because the
        // section's memory goes with the bitmap when Paint returns.
        for (int i = 0; i < kWidth * kHeight; ++i)
            pixels.push_back(Bgra{pixel[4 * i], pixel[4 * i + 1], pixel[4 * i + 2], 0});
        return pixels;
    }
    static Bgra At(const std::vector<Bgra>& pixels, int x, int y) { return pixels[size_t(y * kWidth + x)]; }

    // Topmost, so that other windows do not cover the pixels read from the screen. It must be
    // declared before frame, whose initializer takes its handle.
    SolidWindow host{kUnderneath, RECT{0, 0, kWidth, kHeight}, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WS_POPUP | WS_VISIBLE};
    SolidWindow frame{kUnderneath, RECT{0, 0, kWidth, kHeight}, 0, WS_CHILD | WS_VISIBLE, host.get()};
    CImageWnd preview;
    TempFolder folder;
};

Bgra Colour(COLORREF c) { return Bgra{GetBValue(c), GetGValue(c), GetRValue(c), 0}; }
// The tolerance applies to each channel separately and includes its limit: a difference of 2
// passes, 3 fails. The fourth byte is not compared.
bool Near(const Bgra& a, const Bgra& b, int tolerance = 2) {
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.r - b.r) <= tolerance;
}

}  // namespace

// The longer side is scaled to size and the result centred in 120 x 100. For 200 x 100 at 64 that
// is 64 x 32, with left (120 - 64) / 2 = 28 and top (100 - 32) / 2 = 34.
TEST_F(PreviewHost, PictureIsDrawnFittedAndCentredOnTheFaceColour) {
    // Asked of the system at run time, since the face colour depends on the user's settings.
    const Bgra red{0, 0, 255, 0}, face = Colour(GetSysColor(COLOR_BTNFACE));
    const struct { int w, h, size; RECT drawn; } cases[] = {
        {200, 100, 64, {28, 34, 92, 66}},  // 64 x 32
        {100, 200, 64, {44, 18, 76, 82}},  // 32 x 64
        {80, 80, 64, {28, 18, 92, 82}},    // 64 x 64
        {300, 200, 16, {52, 45, 68, 55}},  // 16 x 10: 2 / 3 x 16 = 10.67 truncates
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        ASSERT_TRUE(WritePng(folder / name, c.w, c.h, [](int, int) { return kRed; }));
        preview.picture = Widen(folder / name);
        preview.size = c.size;
        const auto pixels = Paint();
        // Everything else is the face colour; scaling softens the picture's edges, so the drawn
        // area is where the colour differs at all.
        RECT found{kWidth, kHeight, 0, 0};
        // The rectangle starts inside out, so the first differing pixel sets all four edges. If
        // none differs it stays (120, 100, 0, 0) and each edge check fails.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!Near(At(pixels, x, y), face, 8)) {
                    // The + 1 makes right and bottom exclusive: columns 28 to 91 give 92.
                    found = RECT{std::min<LONG>(found.left, x), std::min<LONG>(found.top, y),
                                 std::max<LONG>(found.right, x + 1), std::max<LONG>(found.bottom, y + 1)};
                }
        EXPECT_EQ(found.left, c.drawn.left) << name;
        EXPECT_EQ(found.top, c.drawn.top) << name;
        EXPECT_EQ(found.right, c.drawn.right) << name;
        EXPECT_EQ(found.bottom, c.drawn.bottom) << name;
        EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), red)) << name;
        // After painting, the bounds hold the file's own dimensions, 300 x 200 in the last case,
        // not the fitted 16 x 10.
        EXPECT_EQ(preview.pictureBounds.width, float(c.w)) << name;
        EXPECT_EQ(preview.pictureBounds.height, float(c.h)) << name;
    }
}

TEST_F(PreviewHost, HalfOpacityHalvesThePicturesAlphaOverTheFaceColour) {
    const std::string picture = folder / "red.png";
    // At 64 x 64 and size 64 the picture is drawn unscaled, so opacity alone changes its colour.
    ASSERT_TRUE(WritePng(picture, 64, 64, [](int, int) { return kRed; }));
    preview.picture = Widen(picture);
    preview.size = 64;
    preview.opacity = 0.5;
    const Bgra face = Colour(GetSysColor(COLOR_BTNFACE));
    // Half of red over the face colour: a face of 240 in each channel gives (240 + 255) / 2 = 247
    // for red and 120 for the others. Integer division drops the half, which Near's tolerance
    // absorbs.
    const Bgra half{face.b / 2, face.g / 2, (face.r + 255) / 2, 0};
    EXPECT_TRUE(Near(At(Paint(), kWidth / 2, kHeight / 2), half));
}

// Three ways to have no picture: no name, a name with no file behind it, and a file that does not
// decode.
TEST_F(PreviewHost, WithoutAPictureNothingIsPainted) {
    const std::string broken = folder.WriteFile("broken.png", "not a picture");
    for (const std::string& picture : {std::string(), folder / "missing.png", broken}) {
        preview.picture = Widen(picture);
        const auto pixels = Paint();
        // What lies beneath shows through: the window drew neither face colour nor picture.
        EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Colour(kUnderneath))) << picture;
        // The point near the corner catches a background filled without a picture, which a look at
        // the centre alone could miss if something were drawn there.
        EXPECT_TRUE(Near(At(pixels, 2, 2), Colour(kUnderneath))) << picture;
    }
}
