// The can's picture: fitted to its size, and the bytes handed to the layered window.
#include "framework/Text.h"
#include "render/CanPicture.h"
#include "render/PictureHeader.h"
#include "support/BlankPng.h"
#include "support/OddPictures.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

TEST(CanPicture, FitKeepsProportionsAndTruncatesTheShorterSide) {
    const struct { float w, h; int size, width, height; } cases[] = {
        {200, 100, 128, 128, 64}, {100, 200, 128, 64, 128}, {256, 256, 128, 128, 128},
        {3, 2, 100, 100, 66},     {2, 3, 100, 66, 100},     {0, 0, 128, 128, 128},  // not measured yet: square
    };
    for (const auto& c : cases) {
        FittedSize fitted = FitPicture(PictureBounds{0, 0, c.w, c.h}, c.size);
        EXPECT_EQ(fitted.width, c.width) << c.w << "x" << c.h << " at " << c.size;
        EXPECT_EQ(fitted.height, c.height) << c.w << "x" << c.h << " at " << c.size;
    }
}

TEST(CanPicture, PictureArrivesWithPremultipliedAlpha) {
    // Left half transparent, right half orange at half opacity; drawn at its own size.
    TempFolder folder;
    const std::string picture = folder / "halves.png";
    ASSERT_TRUE(WritePng(picture, 64, 32, [](int x, int) { return x < 32 ? 0x00FFFFFFu : 0x80C86432u; }));

    CanFrame frame = RenderCan(Widen(picture), FittedSize{64, 32});
    ASSERT_TRUE(frame.bitmap);
    EXPECT_FALSE(frame.colorKey);
    for (int y : {0, 16, 31}) {
        EXPECT_EQ(PixelAt(frame.pixels, 64, 32, 8, y), (Bgra{0, 0, 0, 0})) << y;
        Bgra half = PixelAt(frame.pixels, 64, 32, 56, y);
        // 0xC8, 0x64, 0x32 times 128 / 255
        EXPECT_NEAR(half.a, 128, 1);
        EXPECT_NEAR(half.r, 100, 1);
        EXPECT_NEAR(half.g, 50, 1);
        EXPECT_NEAR(half.b, 25, 1);
    }
}

TEST(CanPicture, UndrawablePictureGivesTheColourKeyedPlaceholder) {
    TempFolder folder;
    const std::string notAPicture = folder.WriteFile("broken.png", "not a picture");
    for (const std::string& picture : {folder / "missing.png", notAPicture}) {
        CanFrame frame = RenderCan(Widen(picture), FittedSize{20, 12});
        ASSERT_TRUE(frame.bitmap) << picture;
        EXPECT_TRUE(frame.colorKey) << picture;
        auto at = [&](int x, int y) { return PixelAt(frame.pixels, 20, 12, x, y); };
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(at(x, 0), (Bgra{0, 0, 0, 0})) << x;
            EXPECT_EQ(at(x, 11), (Bgra{0, 0, 0, 0})) << x;
        }
        for (int y = 0; y < 12; ++y) {
            EXPECT_EQ(at(0, y), (Bgra{0, 0, 0, 0})) << y;
            EXPECT_EQ(at(19, y), (Bgra{0, 0, 0, 0})) << y;
        }
        const Bgra frameColour{1, 1, 1, 255};
        EXPECT_EQ(at(1, 1), frameColour);
        EXPECT_EQ(at(18, 10), frameColour);
        EXPECT_EQ(at(10, 1), frameColour);
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const Bgra faceColour{GetBValue(face), GetGValue(face), GetRValue(face), 255};
        EXPECT_EQ(at(2, 2), faceColour);
        EXPECT_EQ(at(10, 6), faceColour);
        EXPECT_EQ(at(17, 9), faceColour);
    }
}



// Every picture that cannot be drawn, or not in reasonable time and memory, shows the placeholder.
TEST(CanPicture, PicturesBeyondDrawingShowThePlaceholder) {
    TempFolder folder;
    std::string randomBytes(4096, '\0');
    std::mt19937 generator(11);
    for (char& c : randomBytes) c = char(generator());
    const std::string small = BlankPng(64, 64);
    const std::string directory = folder / "folder.png";
    std::filesystem::create_directories(directory);
    const std::string jpeg = folder / "photo.png";
    ASSERT_TRUE(WritePicture(jpeg, 40, 40, [](int, int) { return 0xFF2080C0u; }, PictureFormat::Jpeg));
    constexpr unsigned kLimitSide = kLargestPictureSide;
    auto file = [&](const char* name, const std::string& content) { return Widen(folder.WriteFile(name, content)); };
    const struct { const char* name; std::wstring picture; bool drawn; } cases[] = {
        {"zero bytes", file("zero.png", ""), false},
        {"truncated", file("truncated.png", small.substr(0, small.size() / 2)), false},
        {"random bytes", file("random.png", randomBytes), false},
        {"header claims 60000 x 60000", file("claims.png", BlankPng(60000, 60000).substr(0, 200)), false},
        {"20000 x 20000", file("huge.png", BlankPng(20000, 20000)), false},
        {"one row past the limit", file("past.png", BlankPng(kLimitSide, kLimitSide + 1)), false},
        {"at the limit", file("limit.png", BlankPng(kLimitSide, kLimitSide)), true},
        {"a directory", Widen(directory), false},
        {"a JPEG", Widen(jpeg), true},
        {"a top-down BMP", file("top-down.png", TopDownBmp(40, 40)), true},
        // Outside code page 1252: Japanese, and an emoji beyond the 16-bit range.
        {"a Japanese name", folder.WriteFile(L"\u30B4\u30DF\u7BB1.png", small), true},
        {"an emoji name", folder.WriteFile(L"\U0001F5D1.png", small), true},
    };
    for (const auto& c : cases) {
        CanFrame frame = RenderCan(c.picture, FittedSize{32, 32});
        ASSERT_TRUE(frame.bitmap) << c.name;
        EXPECT_EQ(frame.colorKey, !c.drawn) << c.name;
        if (c.drawn) {
            EXPECT_EQ(PixelAt(frame.pixels, 32, 32, 16, 16).a, 255) << c.name << ": the picture itself, opaque";
        }
    }
}
