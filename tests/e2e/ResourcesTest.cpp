// What the shipped executable carries: the program icon, the can's template and the manifest.
#include "res/PailwickVersion.h"
#include "res/resource.h"
#include "support/IconPixels.h"
#include "support/PailwickProcess.h"

#include <gtest/gtest.h>

#include "render/Gdiplus.h"

#include <cstdlib>
#include <regex>
#include <set>
#include <vector>

namespace {

// Maps the built executable afresh for each test as a data file, so its resources can be read
// without running any of its code. Find hands out pointers straight into that mapping: they need
// no freeing, but hold only until TearDown releases the module.
class Resources : public testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExA((BuildFolder() + "\\Pailwick.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(module);
    }
    void TearDown() override { FreeLibrary(module); }

    // The resource's bytes, or null.
    const BYTE* Find(LPCSTR type, int id, WORD language, DWORD* bytes = nullptr) const {
        // When nothing is found, bytes keeps its old value, so callers start it at 0 and check the
        // pointer before they trust the size.
        HRSRC info = FindResourceExA(module, type, MAKEINTRESOURCEA(id), language);
        if (!info) return nullptr;
        if (bytes) *bytes = SizeofResource(module, info);
        return static_cast<const BYTE*>(LockResource(LoadResource(module, info)));
    }

    HMODULE module = nullptr;
};

}  // namespace

TEST_F(Resources, ProgramIconIsTheCanAtEverySizeWindowsAsksFor) {
    DWORD size = 0;
    const BYTE* group = Find(RT_GROUP_ICON, 128, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), &size);
    ASSERT_TRUE(group);
    // An icon group: reserved, type, count, then 14-byte entries of width, height, colour count,
    // reserved, planes, bit count, bytes and the icon's own resource number.
    WORD count = 0;
    memcpy(&count, group + 4, sizeof count);
    ASSERT_EQ(size, 6u + 14u * count);
    std::set<std::pair<int, int>> entries;  // side, bits per pixel
    for (WORD i = 0; i < count; ++i) {
        const BYTE* entry = group + 6 + 14 * i;
        WORD bits = 0;
        memcpy(&bits, entry + 6, sizeof bits);
        EXPECT_EQ(entry[0], entry[1]) << "square";
        entries.emplace(entry[0], bits);
    }
    // 16, 32 and 48 in every depth older shells ask for; the sizes of today's scales in 32 bits;
    // 256 (a side of 0 in the entry) for large views.
    std::set<std::pair<int, int>> expected{{20, 32}, {24, 32}, {40, 32}, {64, 32}, {0, 32}};
    for (int side : {16, 32, 48})
        for (int bits : {4, 8, 32}) expected.emplace(side, bits);
    EXPECT_EQ(entries, expected);

    IconHandle icon(static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(128), IMAGE_ICON, 16, 16, 0)));
    EXPECT_TRUE(icon) << "the system loads it";
    // The can's grey metal: nearly every pixel it shows is grey, none of a coloured picture's.
    IconHandle large(static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(128), IMAGE_ICON, 48, 48, 0)));
    ASSERT_TRUE(large);
    const std::vector<int> pixels = IconPixels(large.get(), 48);
    ASSERT_EQ(pixels.size(), 48u * 48u);
    int shown = 0, grey = 0;
    for (int pixel : pixels) {
        if (pixel == kTransparent) continue;
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        ++shown;
        grey += std::abs(r - g) < 24 && std::abs(g - b) < 24;
    }
    EXPECT_GT(shown, 48 * 48 / 2) << "the can fills its square";
    EXPECT_GT(grey, shown * 9 / 10);
    EXPECT_EQ(pixels.front(), kTransparent) << "a clear corner";
}

TEST_F(Resources, BusyIconFramesAre16ColourBarsFillingTwoPixelsAFrame) {
    // The position in this list is the frame number; the numbering skips 134 and 141, which the
    // end of the test checks are absent.
    const int ids[] = {133, 135, 136, 137, 138, 139, 140, 142};
    for (int frame = 0; frame < 8; ++frame) {
        DWORD size = 0;
        const BYTE* group = Find(RT_GROUP_ICON, ids[frame], MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), &size);
        ASSERT_TRUE(group) << ids[frame];
        ASSERT_EQ(size, 6u + 14u) << "one entry";
        WORD bits = 0;
        // The first 6 skips the group's header, the second reaches the bit count inside its only
        // entry.
        memcpy(&bits, group + 6 + 6, sizeof bits);
        EXPECT_EQ(group[6], 16);
        EXPECT_EQ(group[6 + 2], 16) << "16 colours";
        EXPECT_EQ(bits, 4);
        IconHandle icon(static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(ids[frame]), IMAGE_ICON, 16, 16, 0)));
        // The bar grows with the frame number: frame 0 is empty, frame 3 fills 6 pixels and frame
        // 7 fills 14 of the 16.
        EXPECT_EQ(BarFill(icon.get()), 2 * frame) << ids[frame];
    }
    for (int skipped : {134, 141})
        EXPECT_FALSE(Find(RT_GROUP_ICON, skipped, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL))) << skipped;
}

TEST_F(Resources, CanTemplateIsABorderlessPopupThatTakesDroppedFiles) {
    const BYTE* bytes = Find(RT_DIALOG, 102, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    ASSERT_TRUE(bytes) << "template 102 in Japanese";
    // The extended template's fixed head: version, signature, help id, extended style, style,
    // control count, x, y, cx, cy.
    struct Head {
        WORD version, signature;
        DWORD helpId, exStyle, style;
        WORD controls;
        short x, y, cx, cy;
    } head;
    // The fields fall on their natural alignment, so no packing is needed. They end at byte 26 but
    // the struct is padded to 28; the two extra bytes copied belong to the menu field that follows
    // the head.
    memcpy(&head, bytes, sizeof head);
    // This value marks an extended template; a plain one begins with its style, and the fields
    // after it would be misread.
    EXPECT_EQ(head.signature, 0xFFFF);
    // Equality rather than a bit test, so an added caption or border style fails too.
    EXPECT_EQ(head.style, DWORD(WS_POPUP | DS_SETFONT));
    EXPECT_EQ(head.exStyle, DWORD(WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES));
    EXPECT_EQ(head.controls, 0);
    EXPECT_EQ(head.x, 0);
    EXPECT_EQ(head.y, 0);
    // Dialog units, which scale with the template's font, not pixels.
    EXPECT_EQ(head.cx, 140);
    EXPECT_EQ(head.cy, 119);
}

// Set in the system's dialog font: "MS Shell Dlg 2" with DS_SHELLFONT maps to the face of the
// system's own dialogs (Tahoma, Segoe UI) in every language.
TEST_F(Resources, AboutBoxIsSetInTheSystemsDialogFont) {
    const BYTE* bytes = Find(RT_DIALOG, IDD_ABOUT, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    ASSERT_TRUE(bytes);
    DWORD style = 0;
    memcpy(&style, bytes + 12, sizeof style);
    EXPECT_EQ(style & DS_SHELLFONT, DWORD(DS_SHELLFONT));
    // After the 26-byte head: the menu, the class (each none, a number or a text) and the title,
    // then the point size, weight, italic flag, character set and the typeface.
    const auto* words = reinterpret_cast<const WCHAR*>(bytes + 26);
    const auto skip = [&words] {
        if (*words == 0xFFFF) words += 2;
        else while (*words++) {}
    };
    skip();
    skip();
    const std::wstring title(words);
    words += title.size() + 1;
    EXPECT_EQ(title, L"About Pailwick");
    EXPECT_EQ(words[0], 8) << "points";
    words += 3;
    EXPECT_EQ(std::wstring(words), L"MS Shell Dlg 2");
}

TEST_F(Resources, ManifestAsksForCommonControls6DeclaresDpiAwarenessAndTheSupportedSystems) {
    DWORD size = 0;
    const BYTE* bytes = Find(RT_MANIFEST, 1, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), &size);
    ASSERT_TRUE(bytes);
    const std::string manifest(reinterpret_cast<const char*>(bytes), size);
    for (const char* part : {
             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
             "name=\"Orvo.Pailwick\" version=\"" PAILWICK_VERSION_TEXT ".0\"",
             "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
             "PerMonitor</dpiAwareness>",
             "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>",  // Vista
             "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
             "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
             "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
             "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
         })
        EXPECT_NE(std::regex_replace(manifest, std::regex("\\s+"), " ").find(part), std::string::npos) << part;
}

TEST(Version, ExplorerAndTaskManagerShowTheProgramsNameAndVersion) {
    const std::wstring exe = Widen(BuildFolder() + "\\Pailwick.exe");
    DWORD ignored = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
    ASSERT_FALSE(info.empty()) << "a version resource";
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, DWORD(info.size()), info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(PAILWICK_VERSION_MINOR, PAILWICK_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(0, PAILWICK_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwProductVersionMS, DWORD(MAKELONG(PAILWICK_VERSION_MINOR, PAILWICK_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwProductVersionLS, DWORD(MAKELONG(0, PAILWICK_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

    const struct { const wchar_t* name; const wchar_t* value; } strings[] = {
        {L"ProductName", L"Pailwick"},
        {L"FileVersion", L"" PAILWICK_VERSION_TEXT},
        {L"ProductVersion", L"" PAILWICK_VERSION_TEXT},
        {L"OriginalFilename", L"Pailwick.exe"},
        {L"FileDescription", L"Pailwick trash can on the desktop"},
    };
    for (const auto& s : strings) {
        wchar_t* value = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + s.name;
        ASSERT_TRUE(VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) << s.name;
        EXPECT_EQ(std::wstring(value), s.value) << s.name;
    }
}
