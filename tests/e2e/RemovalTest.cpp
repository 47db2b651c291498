// "Remove from this computer..." chosen from the real program's menu: after its question, a Yes
// takes away what the program put on the machine (its Startup shortcut, the hidden standard icon,
// its settings) and ends it without saving; a No leaves everything as it was.
#include "res/resource.h"
#include "support/HiddenStandardIcon.h"
#include "support/MenuReader.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/ShortcutFile.h"
#include "support/StandInDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kCompanyKey = std::string("Software\\") + PAILWICK_COMPANY;

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// The static control that holds a message box's text.
constexpr int kMessageBoxText = 0xFFFF;

}  // namespace

TEST(Removal, YesTakesAwayWhatTheProgramLeftAndNoLeavesIt) {
    const std::wstring elsewhere = L"C:\\windows\\notepad.exe";
    const struct {
        const char* what;
        int answer;
        bool handMadeShortcut;
        bool otherProgramOfTheCompany;
        DWORD hideTrashCan;
        // The shell's record of the hidden standard icon before the start, and what a Yes leaves:
        // 0 and no record both show the icon.
        std::optional<DWORD> iconBefore, iconAfter;
        const char* language;
        // The program submenu's mnemonic, then the entry's.
        std::vector<MenuKey> keys;
        const wchar_t* question;
    } cases[] = {
        {"yes", IDYES, false, false, 1, std::nullopt, std::nullopt, "english", {MenuMnemonic('p'), MenuMnemonic('r')},
         L"Remove Pailwick from this computer? Its Startup shortcut and its settings are deleted, the desktop's Recycle Bin "
         L"icon is shown again, and Pailwick ends. Delete its folder afterwards."},
        {"no", IDNO, false, false, 1, std::nullopt, 1, "japanese", {MenuMnemonic('t'), MenuMnemonic('r')},
         L"Pailwick をこのコンピューターから削除しますか? スタートアップのショートカットと設定を削除し、デスクトップの"
         L"ごみ箱アイコンを表示に戻して終了します。そのあとでフォルダーを削除してください。"},
        {"yes beside a hand-made shortcut", IDYES, true, false, 1, std::nullopt, std::nullopt, "english",
         {MenuMnemonic('p'), MenuMnemonic('r')}, nullptr},
        {"yes beside another program of the company", IDYES, false, true, 1, std::nullopt, std::nullopt, "english",
         {MenuMnemonic('p'), MenuMnemonic('r')}, nullptr},
        // The settings' OK writes 0 although the icon was never hidden.
        {"yes after the settings wrote the icon shown", IDYES, false, false, 0, 0, std::nullopt, "english",
         {MenuMnemonic('p'), MenuMnemonic('r')}, nullptr},
        {"yes beside an icon hidden some other way", IDYES, false, false, 0, 1, 1, "english",
         {MenuMnemonic('p'), MenuMnemonic('r')}, nullptr},
    };
    StandInDesktop desktop;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(StartupShortcutFile());
        SetHiddenStandardIcon(c.iconBefore);
        // Whatever earlier runs left under the company goes, so that only what a case puts there stands.
        RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyKey.c_str());
        Profile profile("Pailwick");
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "HideTrashCan", c.hideTrashCan);
        // Above every window, so that the right-click lands on the can.
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetString("Status", "Language", c.language);
        Profile other("PailwickNeighbour");
        if (c.otherProgramOfTheCompany) other.SetInt("Status", "Size", 64);
        if (c.handMadeShortcut) {
            ASSERT_TRUE(WriteHandMadeShortcut(elsewhere));
        }

        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body);
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(StartupShortcutFile()) && (!c.hideTrashCan || HiddenStandardIcon() == 1u); }));
        const LONG_PTR refreshes = desktop.Refreshes();

        {
            MenuReader reader(body);
            ASSERT_TRUE(reader.Hooked());
            ASSERT_FALSE(reader.Open(c.keys).empty()) << "no menu opened";
        }
        const HWND question = WaitForOwnedDialog(can.Id(), body);
        ASSERT_TRUE(question) << "no question owned by the can";
        if (c.question) {
            EXPECT_EQ(TextOf(GetDlgItem(question, kMessageBoxText)), c.question);
        }
        EXPECT_EQ(TextOf(question), L"Pailwick");
        // Wine's message box marks its default button by style alone, as Windows does too.
        for (const int button : {IDYES, IDNO}) {
            const LONG style = GetWindowLongW(GetDlgItem(question, button), GWL_STYLE);
            EXPECT_EQ(style & BS_TYPEMASK, button == IDNO ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) << "Enter must keep the program";
        }
        PostMessageW(question, WM_COMMAND, c.answer, 0);

        if (c.answer == IDNO) {
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
            EXPECT_TRUE(can.IsRunning());
            EXPECT_TRUE(ReadShortcut(StartupShortcutFile()));
            EXPECT_EQ(HiddenStandardIcon(), c.iconAfter);
            EXPECT_EQ(profile.Int("Status", "HideTrashCan"), 1u);
            ASSERT_TRUE(can.Exit());
            EXPECT_EQ(profile.Int("Status", "Size"), 128u) << "the normal exit still saves";
            continue;
        }
        ASSERT_TRUE(can.WaitForExit()) << "the program runs on after the removal";
        EXPECT_EQ(can.ExitCode(), 0u);
        if (c.handMadeShortcut) {
            ASSERT_TRUE(ReadShortcut(StartupShortcutFile())) << "a shortcut the program did not make is kept";
            EXPECT_EQ(ReadShortcut(StartupShortcutFile())->target, elsewhere);
        } else {
            EXPECT_FALSE(fs::exists(StartupShortcutFile()));
        }
        EXPECT_EQ(HiddenStandardIcon(), c.iconAfter);
        if (c.iconBefore != c.iconAfter || c.hideTrashCan) {
            EXPECT_TRUE(WaitUntil([&] { return desktop.Refreshes() > refreshes; })) << "the desktop was not asked to refresh";
        }
        EXPECT_FALSE(UserKeyExists(kCompanyKey + "\\Pailwick")) << "settings are left or were written back";
        EXPECT_EQ(UserKeyExists(kCompanyKey), c.otherProgramOfTheCompany);
        if (c.otherProgramOfTheCompany) {
            EXPECT_EQ(other.Int("Status", "Size"), 64u);
        }
    }
    fs::remove(StartupShortcutFile());
    SetHiddenStandardIcon(std::nullopt);
}
