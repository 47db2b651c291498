// What the can's fades draw from, rendered once: the picture kept across drawings and fade steps
// and rendered again when the file or the size changes.
#include "render/CanPictureCache.h"
#include "render/CanWindow.h"
#include "framework/Text.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kSide = 16;

bool WriteSolid(const std::string& path, uint32_t argb) {
    return WritePng(path, kSide, kSide, [argb](int, int) { return argb; });
}

FILETIME WriteTimeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

void SetWriteTime(const std::string& path, FILETIME written) {
    KernelHandle file(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file) << path;
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &written));
}

// The write time moved on explicitly: two writes within one tick of the file system's clock
// would otherwise carry the same time, and a replacement shows the cache nothing new.
void MoveWriteTimeOn(const std::string& path, int seconds) {
    const FILETIME written = WriteTimeOf(path);
    ULARGE_INTEGER time{{written.dwLowDateTime, written.dwHighDateTime}};
    time.QuadPart += ULONGLONG(seconds) * 10000000ull;
    SetWriteTime(path, FILETIME{time.LowPart, time.HighPart});
}

// A cache of real renderings that counts them, on the clock given.
CCanPictureCache CountingCache(int& renders, CCanPictureCache::Clock clock = GetTickCount) {
    return CCanPictureCache(
        [&renders](const std::wstring& path, FittedSize fitted) {
            ++renders;
            return RenderCan(path, fitted);
        },
        std::move(clock));
}

}  // namespace

TEST(CanPictureCache, RendersOncePerFileSizeAndVersion) {
    TempFolder folder;
    const std::string picture = folder / "can.png";
    const std::string other = folder / "other.png";
    ASSERT_TRUE(WriteSolid(picture, 0xFFFF0000u));
    ASSERT_TRUE(WriteSolid(other, 0xFF00FF00u));

    int renders = 0;
    // Every drawing stands alone, a second after the one before: none is a step of a fade.
    DWORD now = 0;
    CCanPictureCache cache = CountingCache(renders, [&] { return now += 1000; });
    const struct {
        const char* step;
        std::function<void()> change;
        std::string drawn;
        int size;
        int renders;
        bool placeholder;
        int red;  // of the middle pixel, where the picture shows
    } steps[] = {
        {"first drawing", [] {}, picture, kSide, 1, false, 255},
        {"the same again", [] {}, picture, kSide, 1, false, 255},
        {"another size", [] {}, picture, kSide / 2, 2, false, 255},
        {"another file", [] {}, other, kSide / 2, 3, false, 0},
        {"back to the first", [] {}, picture, kSide / 2, 4, false, 255},
        // One shade of red less compresses to as many bytes: only the write time tells.
        {"replaced on disk, same name and length",
         [&] {
             const auto length = std::filesystem::file_size(picture);
             ASSERT_TRUE(WriteSolid(picture, 0xFFFE0000u));
             ASSERT_EQ(std::filesystem::file_size(picture), length);
             MoveWriteTimeOn(picture, 2);
         },
         picture, kSide / 2, 5, false, 254},
        {"replaced on disk with another length, the write time put back",
         [&] {
             const auto length = std::filesystem::file_size(picture);
             const FILETIME written = WriteTimeOf(picture);
             ASSERT_TRUE(WriteSolid(picture, 0xFF0000FFu));
             ASSERT_NE(std::filesystem::file_size(picture), length);
             SetWriteTime(picture, written);
         },
         picture, kSide / 2, 6, false, 0},
        {"deleted", [&] { ASSERT_TRUE(DeleteFileA(picture.c_str())); }, picture, kSide / 2, 7, true, -1},
        {"still missing", [] {}, picture, kSide / 2, 7, true, -1},
        {"back on disk", [&] { ASSERT_TRUE(WriteSolid(picture, 0xFFFF0000u)); }, picture, kSide / 2, 8, false, 255},
    };
    for (const auto& s : steps) {
        s.change();
        bool used = false;
        cache.Use(Widen(s.drawn), FittedSize{s.size, s.size}, [&](const CanFrame& frame) {
            used = true;
            ASSERT_TRUE(frame.bitmap) << s.step;
            EXPECT_EQ(frame.width, s.size) << s.step;
            EXPECT_EQ(frame.colorKey, s.placeholder) << s.step;
            if (s.red >= 0) {
                EXPECT_EQ(PixelAt(frame.pixels, s.size, s.size, s.size / 2, s.size / 2).r, s.red) << s.step;
            }
        });
        EXPECT_TRUE(used) << s.step;
        EXPECT_EQ(renders, s.renders) << s.step;
    }
}

TEST(CanPictureCache, AFadeDecodesThePictureOnce) {
    TempFolder folder;
    const std::string picture = folder / "can.png";
    ASSERT_TRUE(WriteSolid(picture, 0xFFFF0000u));
    int renders = 0;
    CCanPictureCache cache = CountingCache(renders);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PailwickTestFade";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP, 0, 0, kSide,
                                  kSide, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_TRUE(window);
    for (int opacity = 0; opacity <= 255; opacity += 15)
        UpdateCanWindow(window, cache, Widen(picture), PictureBounds{0, 0, kSide, kSide}, kSide, BYTE(opacity));
    EXPECT_EQ(renders, 1);
    DestroyWindow(window);
}

TEST(CanPictureCache, APictureReplacedDuringAFadeShowsFromTheNextFade) {
    TempFolder folder;
    const std::string picture = folder / "can.png";
    ASSERT_TRUE(WriteSolid(picture, 0xFFFF0000u));
    int renders = 0;
    DWORD now = 0;
    CCanPictureCache cache = CountingCache(renders, [&] { return now; });
    const auto draw = [&](DWORD after) {
        now += after;
        int red = -1;
        cache.Use(Widen(picture), FittedSize{kSide, kSide},
                  [&](const CanFrame& frame) { red = PixelAt(frame.pixels, kSide, kSide, kSide / 2, kSide / 2).r; });
        return red;
    };
    const DWORD step = 20, pause = CCanPictureCache::kFadeGapMilliseconds;
    EXPECT_EQ(draw(0), 255);
    EXPECT_EQ(draw(step), 255);
    // Replaced with a picture of the same length and a later write time: only the look at the
    // file tells, and the fade's first step took it.
    const auto length = std::filesystem::file_size(picture);
    ASSERT_TRUE(WriteSolid(picture, 0xFFFE0000u));
    ASSERT_EQ(std::filesystem::file_size(picture), length);
    MoveWriteTimeOn(picture, 2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(draw(step), 255) << "step " << i;
    EXPECT_EQ(renders, 1);
    // The steps chain on from each other, however long the fade: the last one was just drawn.
    EXPECT_EQ(draw(pause - 1), 255);
    // A pause as long as the gap ends the fade; the next drawing looks at the file again.
    EXPECT_EQ(draw(pause), 254);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(draw(step), 254);
    EXPECT_EQ(renders, 2);
    // Another size within a fade's time is not a step of it.
    int width = 0;
    cache.Use(Widen(picture), FittedSize{kSide / 2, kSide / 2}, [&](const CanFrame& frame) { width = frame.width; });
    EXPECT_EQ(width, kSide / 2);
    EXPECT_EQ(renders, 3);
}
