// The can's context menu as a user reaches it: the right mouse button on the can, locked or not,
// and what its language files make it say, on this Western system (ANSI code page 1252).
#include "res/resource.h"
#include "support/MenuReader.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include "support/MouseInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<int, std::wstring>>;

void RightClick(HWND window) {
    RECT can{};
    GetWindowRect(window, &can);
    const POINT middle{(can.left + can.right) / 2, (can.top + can.bottom) / 2};
    POINT pointer{};
    GetCursorPos(&pointer);
    SendMouse(middle, 0);
    SendMouse(middle, MOUSEEVENTF_RIGHTDOWN);
    SendMouse(middle, MOUSEEVENTF_RIGHTUP);
    // Xvfb draws the pointer into its framebuffer: left on the can it would spoil later pictures.
    SendMouse(pointer, 0);
}

// The can started unfaded, without the Startup shortcut, with that language chosen.
HWND StartIn(PailwickProcess& can, const Profile& profile, const char* language) {
    profile.SetString("Status", "Language", language);
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    return can.Start() ? can.WaitForWindow() : nullptr;
}

std::wstring TextOf(HWND window) {
    wchar_t text[260] = {};
    GetWindowTextW(window, text, 260);
    return text;
}

void WriteFile(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// Each expected line in the outline, and no item without text: the outline indents by two
// blanks, so an empty text leaves an odd number of them, or nothing after them.
void ExpectMenuLines(const std::wstring& outline, const std::vector<std::wstring>& lines) {
    for (const std::wstring& line : lines) EXPECT_NE(outline.find(line), std::wstring::npos) << line << "\n" << outline;
    for (size_t start = 0, end; (end = outline.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        const size_t text = outline.find_first_not_of(L' ', start);
        EXPECT_TRUE(text < end && (text - start) % 2 == 0) << outline.substr(start, end - start) << "\n" << outline;
    }
}

// The settings dialog opened from the menu (Pailwick, then Edit, by their mnemonics), its caption
// (command 0) and control texts compared with the expected ones, then cancelled.
void ExpectDialogTexts(const PailwickProcess& can, HWND body, MenuReader& reader, const Texts& expected) {
    ASSERT_FALSE(reader.Open({MenuMnemonic('t'), MenuMnemonic('e')}).empty());
    const HWND settings = WaitForOwnedDialog(can.Id(), body);
    ASSERT_TRUE(settings);
    for (const auto& text : expected)
        EXPECT_EQ(TextOf(text.first ? GetDlgItem(settings, text.first) : settings), text.second) << text.first;
    PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

TEST(Menu, RightClickOnTheCanOpensItLockedOrNot) {
    // Unlocked, the can is a caption and the click ends in WM_NCRBUTTONUP; locked, it is client
    // area and the default handling turns the click into WM_CONTEXTMENU.
    const struct { DWORD noMove; const wchar_t* lockedLine; } cases[] = {
        {0, L"\n  Locked position(&L) 116\n"},
        {1, L"\n  Locked position(&L) 116 checked\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noMove);
        Profile profile("Pailwick");
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Startup", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Status", "NoMove", c.noMove);
        profile.SetInt("Position", "left", 40);
        profile.SetInt("Position", "top", 40);
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body);
        MenuReader reader(body);
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open([&] { RightClick(body); }, {kMenuClose});
        EXPECT_EQ(outline.substr(0, outline.find(L'\n')), L"Open(&O) 112");
        EXPECT_NE(outline.find(c.lockedLine), std::wstring::npos) << outline;
        EXPECT_TRUE(can.Exit());
    }
}

// A file that names its code page is read in it, and one in UTF-8 with a byte-order mark as UTF-8,
// whatever the system's code page: the menu and the dialog show the texts as the file means them.
TEST(Menu, LanguageFilesInOtherCodePagesReadAsTheyMean) {
    ASSERT_EQ(GetACP(), 1252u) << "the test must run on a Western system";
    const struct {
        const char* language;
        std::string file;  // written into the can's language folder; empty for the shipped one
        std::vector<std::wstring> menu;
        Texts dialog;
    } cases[] = {
        {"japanese", "",
         {L"開く(&O) 112", L"エクスプローラ(&X) 113", L"プロパティ(&P) 117", L"Pailwick(&T)", L"  設定(&E) 109",
          L"  サイズ(&S)", L"  言語(&J)", L"  位置を固定(&L) 116", L"  ごみ箱の情報を表示(&I) 119",
          L"  効果音を鳴らす(&P) 114", L"  バージョン情報(&A) 16", L"  終了(&X) 101"},
         {{0, L"Pailwick の設定"}, {IDC_EMPTY_PICTURE, L"ごみ箱(空)"}, {IDC_SIZE_LABEL, L"アイコンのサイズ"},
          {IDC_FULL_SOUND_LABEL, L"ドロップ時"}, {IDCANCEL, L"キャンセル"}, {IDC_WINDOW_LEVEL_LABEL, L"重なり順"}}},
        {"cyrillic",
         "\xEF\xBB\xBF[Language]\nlanguage=cyrillic\n[Menu]\n001=Открыть(&O)\n014=Выход(&X)\n"
         "[Dialog]\n001=Настройка\n017=Отмена\n",
         {L"Открыть(&O) 112", L"Explorer(&X) 113", L"  Выход(&X) 101"},
         {{0, L"Настройка"}, {IDCANCEL, L"Отмена"}, {IDOK, L"OK"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Profile profile("Pailwick");
        PailwickProcess can;
        if (!c.file.empty()) WriteFile(can.folder() + "\\language\\test.lng", c.file);
        const HWND body = StartIn(can, profile, c.language);
        ASSERT_TRUE(body);
        MenuReader reader(body);
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open({kMenuClose});
        EXPECT_EQ(outline.substr(0, outline.find(L'\n')), c.menu.front());
        ExpectMenuLines(outline, c.menu);
        ExpectDialogTexts(can, body, reader, c.dialog);
        ASSERT_TRUE(can.Exit());
        EXPECT_EQ(profile.String("Status", "Language"), c.language);
    }
}

// "001=" in a file keeps the built-in text: no blank row, no template text in the dialog.
TEST(Menu, EmptyEntriesKeepTheBuiltInTexts) {
    std::string file = "[Language]\nlanguage=blank\n[Menu]\n";
    for (int key = 1; key <= 14; ++key) file += (key < 10 ? "00" : "0") + std::to_string(key) + "=\n";
    file += "[Dialog]\n";
    for (int key = 1; key <= 22; ++key) file += (key < 10 ? "00" : "0") + std::to_string(key) + "=\n";
    Profile profile("Pailwick");
    PailwickProcess can;
    WriteFile(can.folder() + "\\language\\blank.lng", file);
    const HWND body = StartIn(can, profile, "blank");
    ASSERT_TRUE(body);
    MenuReader reader(body);
    ASSERT_TRUE(reader.Hooked());
    const std::wstring outline = reader.Open({kMenuClose});
    ASSERT_FALSE(outline.empty()) << "no menu opened";
    ExpectMenuLines(outline, {L"Open(&O) 112", L"Explorer(&X) 113", L"Properties(&P) 117", L"Pailwick(&T)",
                              L"  Edit(&E) 109", L"  Size(&S)", L"  Language(&J)", L"    blank 19",
                              L"  Locked position(&L) 116", L"  About(&A) 16", L"  Exit(&X) 101"});
    ExpectDialogTexts(can, body, reader,
                      {{0, L"Configure Pailwick"}, {IDC_EMPTY_PICTURE, L"RecycleBin(Empty)"}, {IDCANCEL, L"Cancel"},
                       {IDC_FULL_SOUND_LABEL, L"Dragging-in"}});
    ASSERT_TRUE(can.Exit());
}

// The list is kept between openings, yet a file added to the folder while the can runs shows at
// the next one.
TEST(Menu, ALanguageFileAddedWhileTheCanRunsShowsAtTheNextOpening) {
    Profile profile("Pailwick");
    PailwickProcess can;
    const HWND body = StartIn(can, profile, "english");
    ASSERT_TRUE(body);
    MenuReader reader(body);
    ASSERT_TRUE(reader.Hooked());
    const std::wstring before = reader.Open({kMenuClose});
    ASSERT_NE(before.find(L"    english 19"), std::wstring::npos) << before;
    EXPECT_EQ(before.find(L"    added 19"), std::wstring::npos) << before;
    WriteFile(can.folder() + "\\language\\added.lng", "[Language]\nlanguage=added\n");
    const std::wstring after = reader.Open({kMenuClose});
    EXPECT_NE(after.find(L"    added 19"), std::wstring::npos) << after;
    EXPECT_NE(after.find(L"    english 19"), std::wstring::npos) << after;
    ASSERT_TRUE(can.Exit());
}
