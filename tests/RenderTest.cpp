// The can's picture: fitted to its size, and the bytes handed to the layered window.
#include "render/CanPicture.h"
#include "render/Gdiplus.h"
#include "render/PictureHeader.h"
#include "support/BlankPng.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// A 24-bit BMP whose rows are stored top-down, which its header says with a negative height.
std::string TopDownBmp(int width, int height) {
    // Rows are padded to a multiple of four bytes, as BMP demands: at width 37 the 111 bytes of
    // colour become (111 + 3) & ~3 = 112.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = DWORD(stride * height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    // Padding and pixels get the same byte, so the picture is one even grey and its row order
    // cannot be seen in it.
    bytes.append(info.biSizeImage, '\x80');
    return bytes;
}

// A one-colour GIF written byte by byte (GDI+'s own GIF encoder writes files its decoder refuses
// under Wine): a clear code before every second pixel keeps the codes at three bits.
std::string SolidGif(int width, int height) {
    std::string bytes = "GIF89a";
    auto word = [&](int value) { bytes += char(value & 0xFF); bytes += char(value >> 8); };
    word(width);
    word(height);
    // The length is given because the literal holds zero bytes; a string built from the bare
    // pointer would end at the first one.
    bytes += std::string("\x80\x00\x00", 3);  // a global table of two colours
    bytes += std::string("\x20\x40\xFF\x00\x00\x00", 6);
    bytes += ',';
    word(0);
    word(0);
    word(width);
    word(height);
    bytes += '\0';
    bytes += '\x02';                            // the smallest code size
    std::string codes;
    unsigned buffer = 0, bits = 0;
    // Packs three-bit codes from the lowest bit up and hands on a byte as soon as eight bits are
    // there. Codes 4, 0, 0 make nine bits: byte 0x04 goes out and one bit waits in the buffer.
    auto put = [&](unsigned code) {
        buffer |= code << bits;
        for (bits += 3; bits >= 8; bits -= 8, buffer >>= 8) codes += char(buffer & 0xFF);
    };
    // With a smallest code size of 2, code 4 clears the decoder's table and 5 ends the data; code
    // 0 is the first colour. Without the clears the table would grow until the decoder read
    // four-bit codes.
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0) put(4);
        put(0);
    }
    put(5);
    // The codes need not end on a byte boundary. For 41 x 17 there are 349 clears, 697 pixels and
    // one end code, 3141 bits in all, so five bits are left for byte 393.
    if (bits) codes += char(buffer & 0xFF);
    // Image data goes in blocks of at most 255 bytes, each behind its length byte; 393 bytes
    // become one block of 255 and one of 138.
    for (size_t at = 0; at < codes.size(); at += 255) {
        const std::string block = codes.substr(at, 255);
        bytes += char(block.size());
        bytes += block;
    }
    // A block of length zero closes the image data and the semicolon closes the file; the explicit
    // 2 keeps the leading zero byte.
    bytes += std::string("\0;", 2);
    return bytes;
}

}  // namespace

// The longer side takes the given size and the other follows in proportion, cut to a whole pixel:
// 3 x 2 at 100 gives 66.67, hence 66.
TEST(Render, FitKeepsProportionsAndTruncatesTheShorterSide) {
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

TEST(Render, PictureArrivesWithPremultipliedAlpha) {
    // Left half transparent, right half orange at half opacity; drawn at its own size.
    TempFolder folder;
    const std::string picture = folder / "halves.png";
    // The transparent half is white rather than black, so colour left unmultiplied would show as
    // 255 where the test expects 0.
    ASSERT_TRUE(WritePng(picture, 64, 32, [](int x, int) { return x < 32 ? 0x00FFFFFFu : 0x80C86432u; }));

    CanFrame frame = RenderCan(Widen(picture), FittedSize{64, 32});
    ASSERT_TRUE(frame.bitmap);
    EXPECT_FALSE(frame.colorKey);
    // First, middle and last row, at columns far enough from the seam at 32 that blending there
    // does not reach the samples.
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

// Both a missing file and a file of plain text must yield a bitmap. At 20 x 12 the placeholder is
// a ring of zero pixels at the edge, a one-pixel frame inside it from (1, 1) to (18, 10), and the
// button face from (2, 2) to (17, 9).
TEST(Render, UndrawablePictureGivesTheColourKeyedPlaceholder) {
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
        // The frame is nearly black instead of black, so its colour stays apart from the zero
        // colour of the outer ring.
        const Bgra frameColour{1, 1, 1, 255};
        EXPECT_EQ(at(1, 1), frameColour);
        EXPECT_EQ(at(18, 10), frameColour);
        EXPECT_EQ(at(10, 1), frameColour);
        // Read at run time because the colour depends on the desktop's settings. Bgra lists blue
        // first, hence the order of the macros.
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const Bgra faceColour{GetBValue(face), GetGValue(face), GetRValue(face), 255};
        EXPECT_EQ(at(2, 2), faceColour);
        EXPECT_EQ(at(10, 6), faceColour);
        EXPECT_EQ(at(17, 9), faceColour);
    }
}

TEST(Render, PictureSizeComesFromTheFileHeader) {
    TempFolder folder;
    const auto red = [](int, int) { return 0xFFFF0000u; };
    // All four names end in .png whatever the format, so the format can be told only from the
    // content.
    const struct { const char* name; PictureFormat format; } written[] = {
        {"p.png", PictureFormat::Png}, {"j.png", PictureFormat::Jpeg}, {"g.png", PictureFormat::Gif}, {"b.png", PictureFormat::Bmp}};
    for (const auto& c : written) {
        ASSERT_TRUE(WritePicture(folder / c.name, 37, 23, red, c.format)) << c.name;
        const std::optional<PictureSize> size = ReadPictureSize(Widen(folder / c.name));
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->width, 37u) << c.name;
        EXPECT_EQ(size->height, 23u) << c.name;
    }
    const std::optional<PictureSize> topDown = ReadPictureSize(Widen(folder.WriteFile("top-down.png", TopDownBmp(37, 23))));
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->width, 37u);
    EXPECT_EQ(topDown->height, 23u) << "the height's sign tells the row order, not the size";
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so the first 40 bytes hold width and
    // height but no pixel data.
    const std::optional<PictureSize> huge = ReadPictureSize(Widen(folder.WriteFile("huge.png", BlankPng(60000, 50000).substr(0, 40))));
    ASSERT_TRUE(huge) << "a header alone is enough";
    EXPECT_EQ(huge->width, 60000u);
    EXPECT_EQ(huge->height, 50000u);
    // An empty file, the first four bytes of a PNG, and a JPEG that stops before its frame header:
    // none carries a size, so no value may come back.
    for (const std::string& unknown : {std::string(), std::string("\x89PNG"), std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF")})
        EXPECT_FALSE(ReadPictureSize(Widen(folder.WriteFile("unknown.png", unknown)))) << unknown.size() << " bytes";
}

// The can is measured from the file's header, without a decoding: the bounds must be the ones the
// decoder would report, for every kind drawn; a file that is no picture has none.
TEST(Render, MeasuredBoundsAreTheDecodersOwn) {
    TempFolder folder;
    const auto blue = [](int, int) { return 0xFF2040FFu; };
    std::vector<std::string> pictures;
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg, PictureFormat::Bmp}) {
        pictures.push_back(folder / ("kind" + std::to_string(int(format)) + ".png"));
        ASSERT_TRUE(WritePicture(pictures.back(), 41, 17, blue, format)) << pictures.back();
    }
    pictures.push_back(folder.WriteFile("gif.png", SolidGif(41, 17)));
    pictures.push_back(folder.WriteFile("top-down.png", TopDownBmp(41, 17)));
    for (const std::string& picture : pictures) {
        const std::optional<PictureBounds> measured = MeasurePictureFile(Widen(picture));
        ASSERT_TRUE(measured) << picture;
        GdipImage image(Widen(picture));
        Gdiplus::RectF decoded;
        Gdiplus::Unit unit;
        ASSERT_EQ(gdip::GdipGetImageBounds(image.get(), &decoded, &unit), Gdiplus::Ok) << picture;
        EXPECT_EQ(unit, Gdiplus::UnitPixel) << picture;
        EXPECT_EQ(measured->x, decoded.X) << picture;
        EXPECT_EQ(measured->y, decoded.Y) << picture;
        EXPECT_EQ(measured->width, decoded.Width) << picture;
        EXPECT_EQ(measured->height, decoded.Height) << picture;
    }
    EXPECT_FALSE(MeasurePictureFile(Widen(folder.WriteFile("text.png", "not a picture"))));
    EXPECT_FALSE(MeasurePictureFile(Widen(folder / "missing.png")));
}

// Every picture that cannot be drawn, or not in reasonable time and memory, shows the placeholder.
TEST(Render, PicturesBeyondDrawingShowThePlaceholder) {
    TempFolder folder;
    std::string randomBytes(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(11);
    for (char& c : randomBytes) c = char(generator());
    const std::string small = BlankPng(64, 64);
    const std::string directory = folder / "folder.png";
    std::filesystem::create_directories(directory);
    const std::string jpeg = folder / "photo.png";
    ASSERT_TRUE(WritePicture(jpeg, 40, 40, [](int, int) { return 0xFF2080C0u; }, PictureFormat::Jpeg));
    constexpr unsigned kLimitSide = kLargestPictureSide;
    auto file = [&](const char* name, const std::string& content) { return Widen(folder.WriteFile(name, content)); };
    // The initializer writes all the files before the loop draws the first, so each needs a name
    // of its own in the folder.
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
            // The placeholder's face is opaque too, so this alone would not tell the two apart;
            // colorKey does that, and alpha 255 shows that the middle was really painted.
            EXPECT_EQ(PixelAt(frame.pixels, 32, 32, 16, 16).a, 255) << c.name << ": the picture itself, opaque";
        }
    }
}
