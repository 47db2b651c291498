// The label's text and its place next to the pointer.
#include "render/LabelPlacement.h"
#include "render/LabelText.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

namespace {

// The shell's own text for a size, as Explorer writes it.
std::wstring ShellSizeText(int64_t bytes) {
    wchar_t text[64] = L"";
    StrFormatByteSizeW(bytes, text, ARRAYSIZE(text));
    return text;
}

}  // namespace

TEST(LabelText, CountAndSizeAsTheShellWritesThemWithTheDefaultTemplate) {
    // The shell's text as Wine and Windows 7 write it: powers of two, three figures, cut rather
    // than rounded; 1340, 23506, 2,400,016 and 2,400,000,000 are Microsoft's own examples.
    const struct { int32_t items; int64_t bytes; const wchar_t* text; } cases[] = {
        {0, 0, L"0file(s) - 0 bytes"},
        {1, 9, L"1file(s) - 9 bytes"},
        {1, 1023, L"1file(s) - 1023 bytes"},
        {1, 1024, L"1file(s) - 1.00 KB"},
        {1, 1340, L"1file(s) - 1.30 KB"},
        {2, 23506, L"2file(s) - 22.9 KB"},
        {3, 300032, L"3file(s) - 293 KB"},
        {1, 999999, L"1file(s) - 976 KB"},
        {1, 1000000, L"1file(s) - 976 KB"},
        {1, 1048576, L"1file(s) - 1.00 MB"},
        {3, 1572864, L"3file(s) - 1.50 MB"},
        {1, 2400016, L"1file(s) - 2.28 MB"},
        {1, 999999999, L"1file(s) - 953 MB"},
        {1, 1000000000, L"1file(s) - 953 MB"},
        {1, 1073741824, L"1file(s) - 1.00 GB"},
        {1, 1610612735, L"1file(s) - 1.49 GB"},
        {4, 2400000000, L"4file(s) - 2.23 GB"},
        {70000, 5497558138880, L"70000file(s) - 5.00 TB"},
    };
    for (const auto& c : cases) {
        const std::wstring text = BuildLabelText(L"%Ffile(s) - %S", LabelTotals{c.items, c.bytes});
        EXPECT_EQ(text, c.text) << c.bytes;
        // A Windows that writes sizes otherwise (the documentation of Windows 10 speaks of powers
        // of ten) has the label follow its shell all the same.
        EXPECT_EQ(text, std::to_wstring(c.items) + L"file(s) - " + ShellSizeText(c.bytes)) << c.bytes;
    }
}

TEST(LabelText, OnlyTheFirstUpperCasePlaceholderIsReplaced) {
    const struct { const wchar_t* format; const wchar_t* text; } cases[] = {
        {L"%F and %F", L"5 and %F"},
        {L"Trash", L"Trash"},
        {L"%f items, %s", L"%f items, %s"},
        {L"%S / %S: %F", L"2.00 KB / %S: 5"},
        {L"", L""},
        // The shipped Japanese template, whatever the system's code page.
        {L"%F 個のファイル - %S", L"5 個のファイル - 2.00 KB"},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildLabelText(c.format, LabelTotals{5, 2048}), c.text) << c.format;
}

TEST(LabelText, ReplaceFirstKeepsEveryCharacterWhole) {
    // Each text a character the 8-bit templates spelled in two bytes, the second an "F": in
    // Shift-JIS 0x83 0x46 is "ェ", in code page 1252 the same bytes are "ƒF".
    const struct { const wchar_t* placeholder; const wchar_t* replacement; const wchar_t* target; bool replaced;
                   const wchar_t* result; } cases[] = {
        {L"F%", L"#", L"ェ%S F%", true, L"ェ%S #"},
        {L"F%", L"#", L"ェ%S", false, L"ェ%S"},
        {L"F%", L"#", L"ƒF%S", true, L"ƒ#S"},
        {L"%F", L"7", L"a%Fb%F", true, L"a7b%F"},
        {L"", L"7", L"a%F", false, L"a%F"},
        {L"%F", L"", L"a%F", false, L"a%F"},
        {L"%F", L"7", L"", false, L""},
        {L"%F", L"7", L"%", false, L"%"},
    };
    for (const auto& c : cases) {
        std::wstring target = c.target;
        EXPECT_EQ(ReplaceFirst(c.placeholder, c.replacement, target), c.replaced) << c.target;
        EXPECT_EQ(target, c.result) << c.target;
    }
}

TEST(LabelPlacement, NextToThePointerAndKeptOnItsMonitor) {
    const RECT primary{0, 0, 1024, 768};
    const RECT leftOfPrimary{-1280, 0, 0, 1024};
    const struct { const char* name; float w, h; POINT pointer; std::vector<RECT> monitors; RECT place; } cases[] = {
        {"room to spare", 120.6f, 20.2f, {100, 100}, {primary}, {116, 116, 241, 141}},
        {"bottom-right corner", 120.6f, 20.2f, {1000, 750}, {primary}, {899, 743, 1024, 768}},
        {"monitor left of the primary", 120.6f, 20.2f, {-100, 500}, {primary, leftOfPrimary}, {-125, 516, 0, 541}},
        {"wider than its monitor", 200.0f, 20.0f, {50, 50}, {{0, 0, 100, 100}}, {-105, 66, 100, 91}},
        {"left and top edges", 10.0f, 10.0f, {-5, -5}, {{-5, -5, 100, 100}}, {11, 11, 26, 26}},
        {"right edge is outside", 120.6f, 20.2f, {1024, 100}, {primary}, {1040, 116, 1165, 141}},
        {"no monitors known", 120.6f, 20.2f, {1000, 750}, {}, {1016, 766, 1141, 791}},
        {"first monitor that holds it", 10.0f, 10.0f, {50, 50}, {{0, 0, 60, 60}, {0, 0, 1000, 1000}}, {45, 45, 60, 60}},
    };
    for (const auto& c : cases) {
        const RECT r = PlaceLabelRect(c.w, c.h, c.pointer, c.monitors);
        EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<LONG>{c.place.left, c.place.top, c.place.right, c.place.bottom}))
            << c.name;
    }
}
