// The program on a system whose default language is Japanese.
#include "res/resource.h"
#include "support/MenuReader.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs the built program under a Japanese locale and checks the language it picks, shows and
// stores. Each test first asserts the locale, as its expected values hold only there. The first
// test sets no language itself and reads the stored choice after the program's exit. The other two
// store the Japanese choice before the start, then compare the menu and the settings dialog with
// texts the test reads from the shipped language file itself.
TEST(JapaneseSystem, FreshProfileChoosesJapanese) {
    // Wine takes the system language from the locale this whole process started under.
    ASSERT_EQ(GetSystemDefaultLangID(), 0x0411) << "the test must run under a Japanese locale";
    Profile profile("Pailwick");
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    ASSERT_TRUE(can.WaitForWindow());
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.String("Status", "Language"), "japanese");
}

namespace {

// Without a line break, find gives npos and substr returns the whole outline, so an empty outline
// stays empty.
std::wstring FirstLine(const std::wstring& outline) { return outline.substr(0, outline.find(L'\n')); }

// A text of the shipped Japanese file, read through the W function in the system's code page.
std::wstring ShippedJapanese(const wchar_t* section, const wchar_t* key) {
    const std::string path = BuildFolder() + "\\language\\japanese.lng";
    // Each byte becomes one wide character, which keeps the path right only while it is plain
    // ASCII.
    const std::wstring widePath(path.begin(), path.end());
    wchar_t text[260] = {};
    // The visible default makes a lacking key fail the comparison; an empty one would be found at
    // position 0 of every outline.
    GetPrivateProfileStringW(section, key, L"<missing>", text, 260, widePath.c_str());
    return text;
}

// The can started with its Japanese texts chosen, unfaded and without the Startup shortcut; its
// window, or null when none came.
HWND StartInJapanese(PailwickProcess& can, const Profile& profile) {
    profile.SetString("Status", "Language", "japanese");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    return can.Start() ? can.WaitForWindow() : nullptr;
}

}  // namespace

TEST(JapaneseSystem, MenuSpeaksTheChosenLanguage) {
    ASSERT_EQ(GetACP(), 932u) << "the test must run under a Japanese locale";
    Profile profile("Pailwick");
    PailwickProcess can;
    const HWND body = StartInJapanese(can, profile);
    ASSERT_TRUE(body);
    MenuReader reader(body);
    ASSERT_TRUE(reader.Hooked());

    const std::wstring japanese = reader.Open({kMenuClose});
    ASSERT_FALSE(japanese.empty()) << "no menu opened";
    // Spelled out here rather than read from the file, so a misreading shared by program and test
    // cannot pass.
    EXPECT_EQ(FirstLine(japanese), L"開く(&O) 112 default");
    for (const wchar_t* key : {L"001", L"002", L"003", L"004", L"005", L"006", L"007", L"008", L"010", L"011",
                               L"012", L"013", L"014"})
        EXPECT_NE(japanese.find(ShippedJapanese(L"Menu", key)), std::wstring::npos) << key << "\n" << japanese;
    EXPECT_EQ(japanese.find(L"&Open"), std::wstring::npos);

    // The English item, wherever the folder's enumeration put it, chosen from the keyboard.
    const size_t englishAt = japanese.find(L"    English ");
    ASSERT_NE(englishAt, std::wstring::npos) << japanese;
    // Four blanks, seven letters and a blank make 12, so the command number starts there. The four
    // characters are reused in the expected line below, so commands must have four digits.
    const std::wstring command = japanese.substr(englishAt + 12, 4);
    const int position = std::stoi(command) - IDM_LANGUAGE_FIRST;
    const size_t japaneseAt = japanese.find(L"    日本語 ");
    ASSERT_NE(japaneseAt, std::wstring::npos) << japanese;
    const std::wstring japaneseLine = japanese.substr(japaneseAt, japanese.find(L'\n', japaneseAt) - japaneseAt);
    // The text searched for is itself 8 characters long, so the subtraction cannot go below zero.
    EXPECT_EQ(japaneseLine.substr(japaneseLine.size() - 8), L" checked") << japaneseLine;
    std::vector<MenuKey> keys{MenuMnemonic('t'), MenuMnemonic('j')};
    // A submenu opened by its mnemonic has its first item selected: position 0 needs no step down,
    // position 1 needs one.
    for (int i = 0; i < position; ++i) keys.push_back(kMenuDown);
    keys.push_back(kMenuChoose);
    ASSERT_FALSE(reader.Open(keys).empty());

    const std::wstring english = reader.Open({kMenuClose});
    EXPECT_EQ(FirstLine(english), L"&Open 112 default");
    // The same command number now carries the check mark, in the same running program.
    EXPECT_NE(english.find(L"    English " + command + L" checked\n"), std::wstring::npos) << english;
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.String("Status", "Language"), "english");
}

TEST(JapaneseSystem, SettingsDialogSpeaksTheChosenLanguage) {
    ASSERT_EQ(GetACP(), 932u) << "the test must run under a Japanese locale";
    Profile profile("Pailwick");
    PailwickProcess can;
    const HWND body = StartInJapanese(can, profile);
    ASSERT_TRUE(body);
    // Posted rather than sent, so the test can look for the dialog without waiting for the
    // command's handler to return.
    PostMessageW(body, WM_COMMAND, IDM_EDIT, 0);
    const HWND settings = WaitForOwnedDialog(can.Id(), body);
    ASSERT_TRUE(settings);

    // The file's texts arrive in the system's code page and must show as the file means them.
    const auto text = [](HWND window) {
        wchar_t buffer[260] = {};
        GetWindowTextW(window, buffer, 260);
        return std::wstring(buffer);
    };
    EXPECT_EQ(text(settings), ShippedJapanese(L"Dialog", L"001"));
    const struct { int control; const wchar_t* key; } controls[] = {
        {IDC_EMPTY_PICTURE, L"002"}, {IDC_SIZE_LABEL, L"004"}, {IDC_SOUND, L"009"}, {IDCANCEL, L"017"},
        {IDC_WINDOW_LEVEL_LABEL, L"018"},
    };
    for (const auto& c : controls) EXPECT_EQ(text(GetDlgItem(settings, c.control)), ShippedJapanese(L"Dialog", c.key)) << c.control;
    HWND levels = GetDlgItem(settings, IDC_WINDOW_LEVEL);
    // Asserted because the loop below reads exactly three items.
    ASSERT_EQ(SendMessageW(levels, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(levels, CB_GETCURSEL, 0, 0), 0) << "on the bottom, the default level";
    const wchar_t* keys[] = {L"019", L"020", L"021"};
    for (int i = 0; i < 3; ++i) {
        wchar_t item[64] = {};
        // CB_GETLBTEXT is told no buffer size: an item must fit in 63 characters and the
        // terminator.
        SendMessageW(levels, CB_GETLBTEXT, WPARAM(i), LPARAM(item));
        EXPECT_EQ(std::wstring(item), ShippedJapanese(L"Dialog", keys[i])) << i;
    }

    PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(can.Exit());
}
