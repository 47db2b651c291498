// What the label's fades draw from, rendered once per text, font and size.
#include "render/LabelFrameCache.h"

#include <gtest/gtest.h>

#include <string>

// One cache serves the rows in order, each changing one thing from the row before; only the exact
// repeat may leave the count unchanged.
TEST(LabelFrameCache, RendersOncePerTextFontAndSize) {
    int renders = 0;
    CLabelFrameCache cache([&](const std::wstring& text, const LabelFont& font, int width, int height) {
        ++renders;
        return RenderLabel(text, font, width, height);
    });
    const LabelFont tahoma{L"Tahoma", 18, 1};
    const struct {
        const char* step;
        std::wstring text;
        LabelFont font;
        int width;
        // Running total, not renders per step: the first two rows both expect 1 because the second
        // reuses the first's frame.
        int renders;
    } steps[] = {
        {"first step of a fade", L"1file(s) - 10 bytes", tahoma, 120, 1},
        {"every further step", L"1file(s) - 10 bytes", tahoma, 120, 1},
        {"new totals", L"2file(s) - 20 bytes", tahoma, 120, 2},
        {"another font size", L"2file(s) - 20 bytes", LabelFont{L"Tahoma", 12, 1}, 120, 3},
        {"another style", L"2file(s) - 20 bytes", LabelFont{L"Tahoma", 12, 2}, 120, 4},
        {"a wider window", L"2file(s) - 20 bytes", LabelFont{L"Tahoma", 12, 2}, 140, 5},
    };
    for (const auto& s : steps) {
        // Reset for each row, so a Use that never calls back fails the width check instead of
        // passing on the previous row's 120.
        int width = 0;
        cache.Use(s.text, s.font, s.width, 30, [&](const LabelFrame& frame) { width = frame.width; });
        EXPECT_EQ(width, s.width) << s.step;
        EXPECT_EQ(renders, s.renders) << s.step;
    }
}
