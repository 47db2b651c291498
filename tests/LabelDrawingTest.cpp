// The label's lettering, drawn by GDI+ into its frame.
#include "render/LabelDrawing.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

// Each pixel is sorted by colour and opacity. Antialiased edges between white and dark may match
// neither test, so both counts are only checked against a floor.
TEST(LabelDrawing, WhiteLettersWithADarkTranslucentOutlineOnAClearGround) {
    const int width = 60, height = 30;
    LabelFrame frame = RenderLabel(L"W8", LabelFont{L"Tahoma", 18, 1}, width, height);
    ASSERT_TRUE(frame.bitmap);
    // The lettering drawn last stays pure white; the outline and shadow around it are dark and
    // translucent where one pass covers them, darker where several overlap.
    int letter = 0, shade = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Bgra p = PixelAt(frame.pixels, width, height, x, y);
            if (p == Bgra{255, 255, 255, 255}) ++letter;
            if (p.r < 40 && p.g < 40 && p.b < 40 && p.a >= 170) ++shade;
        }
    EXPECT_GT(letter, 20);
    EXPECT_GT(shade, 20);
    // The ground beyond the text stays clear.
    for (int y = 0; y < height; ++y) EXPECT_EQ(PixelAt(frame.pixels, width, height, width - 1, y).a, 0) << y;
    // Together with the column check above, this covers x = 59 and y = 29, the edges farthest from
    // the origin.
    for (int x = 0; x < width; ++x) EXPECT_EQ(PixelAt(frame.pixels, width, height, x, height - 1).a, 0) << x;
}

TEST(LabelDrawing, AFontTheSystemLacksDrawsInTheSystemsOwnFace) {
    NONCLIENTMETRICSW metrics{};
    // SystemParametersInfoW reads the structure's size from cbSize, so it must be set before the
    // call.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    // Size 18 and style 1 match the cases below, leaving the face as the difference under test.
    const LabelFont system{metrics.lfMessageFont.lfFaceName, 18, 1};
    const std::wstring text = L"3file(s) - 1MB";
    const Gdiplus::SizeF expected = MeasureLabelText(GetDesktopWindow(), text, system);
    // Without these floors, two empty measurements would compare equal below and pass.
    ASSERT_GT(expected.Width, 60) << system.name;
    ASSERT_GT(expected.Height, 15) << system.name;

    const struct { const char* what; LabelFont font; } cases[] = {
        {"a name the system lacks", {L"No Such Family Anywhere", 18, 1}},
        {"no name", {L"", 18, 1}},
        {"style bits GDI+ does not know", {L"No Such Family Anywhere", 18, 0x101}},
    };
    for (const auto& c : cases) {
        const Gdiplus::SizeF size = MeasureLabelText(GetDesktopWindow(), text, c.font);
        EXPECT_EQ(size.Width, expected.Width) << c.what;
        EXPECT_EQ(size.Height, expected.Height) << c.what;
        // The cast drops the fraction before the margin is added: a width of 120.6 gives 125, so
        // the text always fits.
        const int width = int(size.Width) + 5, height = int(size.Height) + 5;
        LabelFrame frame = RenderLabel(text, c.font, width, height);
        ASSERT_TRUE(frame.bitmap) << c.what;
        int lettering = 0;
        // Adds one for each fully opaque pixel, whatever its colour. Matching sizes alone would
        // not prove that RenderLabel drew anything.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) lettering += PixelAt(frame.pixels, width, height, x, y).a == 255;
        EXPECT_GT(lettering, 50) << c.what << ": the text is drawn";
    }
}

// Under a high-contrast theme: the theme's tooltip text on its opaque ground, and nothing else.
TEST(LabelDrawing, AHighContrastThemeDrawsItsTooltipColoursOnAnOpaqueGround) {
    const int width = 60, height = 30;
    const COLORREF text = RGB(0, 0, 0), ground = RGB(255, 255, 0);
    LabelFrame frame = RenderLabel(L"W8", LabelFont{L"Tahoma", 18, 1, LabelInk{true, text, ground}}, width, height);
    ASSERT_TRUE(frame.bitmap);
    int letter = 0, groundPixels = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Bgra p = PixelAt(frame.pixels, width, height, x, y);
            ASSERT_EQ(p.a, 255) << x << "," << y;
            letter += p == Bgra{0, 0, 0, 255};
            groundPixels += p == Bgra{0, 255, 255, 255};
            // Between the two only the text's own anti-aliased edge: as much red as green, no blue.
            EXPECT_TRUE(p.r == p.g && p.b == 0) << x << "," << y;
        }
    EXPECT_GT(letter, 20);
    EXPECT_GT(groundPixels, width * height / 2);
}
