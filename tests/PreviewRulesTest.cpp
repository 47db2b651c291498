// The preview's plain rules: fitting and centring the picture, and which dropped file it takes.
#include "dialogs/PreviewRules.h"

#include <gtest/gtest.h>

TEST(PreviewRules, PictureIsFittedAndCentred) {
    const struct { float w, h; int size, clientWidth, clientHeight; RECT expected; } cases[] = {
        {200, 100, 64, 100, 100, {18, 34, 82, 66}},   // 64 x 32
        {100, 200, 64, 100, 100, {34, 18, 66, 82}},   // 32 x 64
        {50, 50, 64, 100, 100, {18, 18, 82, 82}},     // a square fills the square
        {3, 2, 16, 16, 16, {0, 3, 16, 13}},           // 2 / 3 x 16 = 10.67, truncated to 10
        {200, 100, 64, 101, 99, {18, 33, 82, 65}},    // odd remainders truncate
        // Larger than the window: the whole picture, fitted into the window's shorter side.
        {100, 100, 160, 100, 80, {10, 0, 90, 80}},
        {100, 100, 256, 100, 100, {0, 0, 100, 100}},
        {200, 100, 256, 150, 135, {7, 34, 142, 101}},  // a wide picture in the square of the shorter side
        {100, 200, 256, 150, 135, {41, 0, 108, 135}},  // a tall one too
        {100, 100, 256, 0, 0, {0, 0, 1, 1}},           // no window to fit into: a point
    };
    for (const auto& c : cases) {
        const RECT r = PreviewDestination(PictureBounds{0, 0, c.w, c.h}, c.size, c.clientWidth, c.clientHeight);
        EXPECT_EQ(r.left, c.expected.left) << c.w << "x" << c.h << " at " << c.size;
        EXPECT_EQ(r.top, c.expected.top) << c.w << "x" << c.h << " at " << c.size;
        EXPECT_EQ(r.right, c.expected.right) << c.w << "x" << c.h << " at " << c.size;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.w << "x" << c.h << " at " << c.size;
    }
}

TEST(PreviewRules, OnlyAPathEndingInPngIsTaken) {
    const struct { const wchar_t* path; bool taken; } cases[] = {
        {L"C:\\pictures\\can.png", true},
        {L"C:\\pictures\\b.Png", true},
        {L"C:\\pictures\\CAN.PNG", true},
        {L"  C:\\pictures\\can.png \t", true},      // trimmed before the test
        {L"C:\\ごみ箱\\缶.png", true},
        {L"C:\\pictures\\a.txt", false},
        {L"C:\\pictures\\can.png.txt", false},
        {L"C:\\pictures\\x.png\\y.png", false},     // the folder's ".png" comes first
        {L"C:\\pictures\\png", false},
        {L"C:\\pictures\\can.pn", false},
        {L".png", true},
        {L"", false},
        {L"   ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPngDrop(c.path), c.taken) << testing::PrintToString(std::wstring(c.path));
}
