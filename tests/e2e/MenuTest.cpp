// The can's context menu as a user reaches it: the right mouse button on the can, locked or not,
// and what its language files make it say, on this Western system (ANSI code page 1252).
#include "res/resource.h"
#include "support/MenuReader.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/Wait.h"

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

// The settings dialog opened from the menu (the program's submenu by its mnemonic, then its first
// item, the settings, by Enter), its caption (command 0) and control texts compared with the
// expected ones, then cancelled.
void ExpectDialogTexts(const PailwickProcess& can, HWND body, MenuReader& reader, char programMnemonic,
                       const Texts& expected) {
    ASSERT_FALSE(reader.Open({MenuMnemonic(programMnemonic), kMenuChoose}).empty());
    const HWND settings = WaitForOwnedDialog(can.Id(), body);
    ASSERT_TRUE(settings);
    for (const auto& text : expected)
        EXPECT_EQ(TextOf(text.first ? GetDlgItem(settings, text.first) : settings), text.second) << text.first;
    PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
}

// The can started unfaded, without the Startup shortcut, above every window at that place; its
// window, or null when none came.
HWND StartOnTopAt(PailwickProcess& can, const Profile& profile, int left, int top) {
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Position", "left", left);
    profile.SetInt("Position", "top", top);
    return can.Start() ? can.WaitForWindow() : nullptr;
}

// A popup menu as it shows.
bool IsOpenMenu(HWND window) { return WindowClass(window) == "#32768" && IsWindowVisible(window); }

}  // namespace

TEST(Menu, RightClickOnTheCanOpensItLockedOrNot) {
    // Unlocked, the can is a caption and the click ends in WM_NCRBUTTONUP; locked, it is client
    // area and the default handling turns the click into WM_CONTEXTMENU.
    const struct { DWORD noMove; const wchar_t* lockedLine; } cases[] = {
        {0, L"\n  &Locked position 116\n"},
        {1, L"\n  &Locked position 116 checked\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noMove);
        Profile profile("Pailwick");
        profile.SetInt("Status", "NoMove", c.noMove);
        PailwickProcess can;
        const HWND body = StartOnTopAt(can, profile, 40, 40);
        ASSERT_TRUE(body);
        MenuReader reader(body);
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open([&] { RightClick(body); }, {kMenuClose});
        EXPECT_EQ(outline.substr(0, outline.find(L'\n')), L"&Open 112 default");
        EXPECT_NE(outline.find(c.lockedLine), std::wstring::npos) << outline;
        EXPECT_TRUE(can.Exit());
    }
}

// From the keyboard the menu opens on the can, never in the screen's corner where the (-1, -1)
// of a keyboard WM_CONTEXTMENU would put it: at the can's centre, or at its top-left corner on a
// can the whole menu fits on. Esc closes it and the can is still the active window.
TEST(Menu, ShiftF10AndTheMenuKeyOpenItOnTheActiveCan) {
    const struct {
        const char* what;
        int size;
        std::vector<std::vector<WORD>> keys;
        bool atTheCorner;
    } cases[] = {
        {"a can smaller than the menu", 96, {{VK_SHIFT, VK_F10}, {VK_APPS}}, false},
        {"a can larger than the menu", 256, {{VK_SHIFT, VK_F10}, {VK_APPS}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile("Pailwick");
        profile.SetInt("Status", "Size", c.size);
        PailwickProcess can;
        // Far enough from the corner that a menu there would not reach the can.
        const HWND body = StartOnTopAt(can, profile, 400, 300);
        ASSERT_TRUE(body);
        RECT onScreen{};
        GetWindowRect(body, &onScreen);
        const POINT middle{(onScreen.left + onScreen.right) / 2, (onScreen.top + onScreen.bottom) / 2};
        SendMouse(middle, MOUSEEVENTF_LEFTDOWN);
        SendMouse(middle, MOUSEEVENTF_LEFTUP);
        SendMouse(POINT{0, 0}, 0);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == body; })) << "the can was never active";
        MenuReader reader(body);
        ASSERT_TRUE(reader.Hooked());
        const POINT expected = c.atTheCorner ? POINT{onScreen.left, onScreen.top} : middle;
        for (const auto& keys : c.keys) {
            SCOPED_TRACE(keys.size() == 2 ? "Shift+F10" : "the menu key");
            RECT popup{};
            const std::wstring outline = reader.Open(
                [&] {
                    SendKeys(keys);
                    const HWND menu = WaitForProcessWindow(can.Id(), IsOpenMenu);
                    if (menu) GetWindowRect(menu, &popup);
                    SendKeys({VK_ESCAPE});
                },
                {});
            ASSERT_FALSE(outline.empty()) << "no menu opened";
            EXPECT_EQ(outline.substr(0, outline.find(L'\n')), L"&Open 112 default");
            EXPECT_EQ(popup.left, expected.x) << "menu at " << popup.left << "," << popup.top << "-" << popup.right << ","
                                              << popup.bottom << ", can at " << onScreen.left << "," << onScreen.top
                                              << "-" << onScreen.right << "," << onScreen.bottom;
            EXPECT_EQ(popup.top, expected.y);
            // The estimate of the menu's size chose the corner exactly where the menu really fits.
            const bool fits = popup.right - popup.left <= onScreen.right - onScreen.left &&
                              popup.bottom - popup.top <= onScreen.bottom - onScreen.top;
            EXPECT_EQ(fits, c.atTheCorner);
            EXPECT_FALSE(FindProcessWindow(can.Id(), IsOpenMenu)) << "Esc left the menu open";
            EXPECT_EQ(GetForegroundWindow(), body) << "the can is no longer active";
        }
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
        char programMnemonic;
        Texts dialog;
    } cases[] = {
        {"japanese", "",
         {L"開く(&O) 112 default", L"エクスプローラ(&X) 113", L"プロパティ(&P) 117", L"Pailwick(&T)",
          L"  設定(&E)... 109", L"  サイズ(&S)", L"  言語(&J)", L"    日本語 192", L"    English 192",
          L"  位置を固定(&L) 116", L"  ごみ箱の情報を表示(&I) 119", L"  効果音を鳴らす(&P) 114",
          L"  バージョン情報(&A) 16", L"  終了(&X) 101"},
         't',
         {{0, L"Pailwick の設定"}, {IDC_EMPTY_PICTURE, L"空のときの画像(&P)..."}, {IDC_SIZE_LABEL, L"サイズ(&Z)"},
          {IDC_ALPHA_LABEL, L"不透明度(&O)"}, {IDC_FULL_SOUND_LABEL, L"ドロップ時(&D):"}, {IDCANCEL, L"キャンセル"},
          {IDC_WINDOW_LEVEL_LABEL, L"重なり順(&V):"}, {IDC_HIDE_TRASH_CAN, L"デスクトップのごみ箱アイコンを表示しない(&H)"}}},
        {"cyrillic",
         "\xEF\xBB\xBF[Language]\nlanguage=cyrillic\n[Menu]\n001=Открыть(&O)\n014=Выход(&X)\n"
         "[Dialog]\n001=Настройка\n017=Отмена\n",
         {L"Открыть(&O) 112 default", L"E&xplore 113", L"  Выход(&X) 101"},
         'p',
         {{0, L"Настройка"}, {IDCANCEL, L"Отмена"}, {IDOK, L"OK"}, {IDC_FULL_SOUND_BROWSE, L"&Browse..."}}},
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
        ExpectDialogTexts(can, body, reader, c.programMnemonic, c.dialog);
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
    ExpectMenuLines(outline, {L"&Open 112 default", L"E&xplore 113", L"P&roperties 117", L"&Pailwick",
                              L"  &Settings... 109", L"  Si&ze", L"  Lan&guage", L"    blank 19",
                              L"  &Locked position 116", L"  &About Pailwick 16", L"  E&xit 101"});
    ExpectDialogTexts(can, body, reader, 'p',
                      {{0, L"Configure Pailwick"}, {IDC_EMPTY_PICTURE, L"Em&pty picture..."}, {IDCANCEL, L"Cancel"},
                       {IDC_FULL_SOUND_LABEL, L"&Drop:"}, {IDC_ALPHA_LABEL, L"&Opacity"},
                       {IDC_STARTUP, L"Start with &Windows"}, {IDC_HIDE_TRASH_CAN, L"&Hide the desktop's Recycle Bin icon"}});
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
    ASSERT_NE(before.find(L"    English 19"), std::wstring::npos) << before;
    EXPECT_EQ(before.find(L"    added 19"), std::wstring::npos) << before;
    WriteFile(can.folder() + "\\language\\added.lng", "[Language]\nlanguage=added\n");
    const std::wstring after = reader.Open({kMenuClose});
    EXPECT_NE(after.find(L"    added 19"), std::wstring::npos) << after;
    EXPECT_NE(after.find(L"    English 19"), std::wstring::npos) << after;
    ASSERT_TRUE(can.Exit());
}
