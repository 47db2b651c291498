// A picture's size and bounds read from its file's header, without a decoding, as the decoder
// would report them.
#include "framework/Text.h"
#include "render/CanPicture.h"
#include "render/Gdiplus.h"
#include "render/PictureHeader.h"
#include "support/BlankPng.h"
#include "support/OddPictures.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Writes small pictures into a temporary folder and checks what two header readers tell about
// them. ReadPictureSize is held against the size each file was made with, MeasurePictureFile
// against the bounds GDI+ gives for the same file. The names all end in .png whatever the content,
// so a reader that went by the extension would fail here.
TEST(PictureHeader, PictureSizeComesFromTheFileHeader) {
    TempFolder folder;
    const auto red = [](int, int) { return 0xFFFF0000u; };
    const struct { const char* name; PictureFormat format; } written[] = {
        {"p.png", PictureFormat::Png}, {"j.png", PictureFormat::Jpeg}, {"g.png", PictureFormat::Gif}, {"b.png", PictureFormat::Bmp}};
    for (const auto& c : written) {
        ASSERT_TRUE(WritePicture(folder / c.name, 37, 23, red, c.format)) << c.name;
        const std::optional<PictureSize> size = ReadPictureSize(Widen(folder / c.name));
        // Stops the test before the empty optional is dereferenced below.
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->width, 37u) << c.name;
        EXPECT_EQ(size->height, 23u) << c.name;
    }
    // A top-down bitmap stores its height as a negative number, -23 here; taken as unsigned it
    // would read 4294967273.
    const std::optional<PictureSize> topDown = ReadPictureSize(Widen(folder.WriteFile("top-down.png", TopDownBmp(37, 23))));
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->width, 37u);
    EXPECT_EQ(topDown->height, 23u) << "the height's sign tells the row order, not the size";
    // The PNG signature (8 bytes) and the header chunk (25) end at byte 33, so 40 bytes hold the
    // size but no complete picture.
    const std::optional<PictureSize> huge = ReadPictureSize(Widen(folder.WriteFile("huge.png", BlankPng(60000, 50000).substr(0, 40))));
    ASSERT_TRUE(huge) << "a header alone is enough";
    EXPECT_EQ(huge->width, 60000u);
    EXPECT_EQ(huge->height, 50000u);
    // Content that ends before a size must give no result at all, not a size of 0 x 0.
    for (const std::string& unknown : {std::string(), std::string("\x89PNG"), std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF")})
        EXPECT_FALSE(ReadPictureSize(Widen(folder.WriteFile("unknown.png", unknown)))) << unknown.size() << " bytes";
}

// The can is measured from the file's header, without a decoding: the bounds must be the ones the
// decoder would report, for every kind drawn; a file that is no picture has none.
TEST(PictureHeader, MeasuredBoundsAreTheDecodersOwn) {
    TempFolder folder;
    const auto blue = [](int, int) { return 0xFF2040FFu; };
    std::vector<std::string> pictures;
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg, PictureFormat::Bmp}) {
        // The format's number goes into the name, so no picture overwrites the one before it.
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
        // The bounds can be compared only while GDI+ reports them in pixels too.
        EXPECT_EQ(unit, Gdiplus::UnitPixel) << picture;
        EXPECT_EQ(measured->x, decoded.X) << picture;
        EXPECT_EQ(measured->y, decoded.Y) << picture;
        EXPECT_EQ(measured->width, decoded.Width) << picture;
        EXPECT_EQ(measured->height, decoded.Height) << picture;
    }
    // A file without a picture and a path without a file both end as no bounds.
    EXPECT_FALSE(MeasurePictureFile(Widen(folder.WriteFile("text.png", "not a picture"))));
    EXPECT_FALSE(MeasurePictureFile(Widen(folder / "missing.png")));
}
