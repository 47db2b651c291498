// What the shipped executable carries: the program icon, the can's template and the manifest.
#include "support/PailwickProcess.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Resources : public testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExA((BuildFolder() + "\\Pailwick.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(module);
    }
    void TearDown() override { FreeLibrary(module); }

    // The resource's bytes, or null.
    const BYTE* Find(LPCSTR type, int id, WORD language, DWORD* bytes = nullptr) const {
        HRSRC info = FindResourceExA(module, type, MAKEINTRESOURCEA(id), language);
        if (!info) return nullptr;
        if (bytes) *bytes = SizeofResource(module, info);
        return static_cast<const BYTE*>(LockResource(LoadResource(module, info)));
    }

    HMODULE module = nullptr;
};

}  // namespace

TEST_F(Resources, ProgramIconComesAt16And32And48PixelsInThreeDepths) {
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
    std::set<std::pair<int, int>> expected;
    for (int side : {16, 32, 48})
        for (int bits : {4, 8, 32}) expected.emplace(side, bits);
    EXPECT_EQ(entries, expected);

    IconHandle icon(static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(128), IMAGE_ICON, 16, 16, 0)));
    EXPECT_TRUE(icon) << "the system loads it";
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
    memcpy(&head, bytes, sizeof head);
    EXPECT_EQ(head.signature, 0xFFFF);
    EXPECT_EQ(head.style, DWORD(WS_POPUP | DS_SETFONT));
    EXPECT_EQ(head.exStyle, DWORD(WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES));
    EXPECT_EQ(head.controls, 0);
    EXPECT_EQ(head.x, 0);
    EXPECT_EQ(head.y, 0);
    EXPECT_EQ(head.cx, 140);
    EXPECT_EQ(head.cy, 119);
}

TEST_F(Resources, ManifestAsksForCommonControls6) {
    DWORD size = 0;
    const BYTE* bytes = Find(RT_MANIFEST, 1, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), &size);
    ASSERT_TRUE(bytes);
    const std::string manifest(reinterpret_cast<const char*>(bytes), size);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
}
