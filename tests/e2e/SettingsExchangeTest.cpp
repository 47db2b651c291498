// The settings dialog of the real program, worked from outside through its controls: what OK
// hands back shows on the can at once, reaches the Startup folder at once, and is saved at exit.
#include "support/HiddenStandardIcon.h"
#include "res/resource.h"
#include "support/Framebuffer.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/Pixels.h"
#include "support/Profile.h"
#include "support/ShortcutFile.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Moves a trackbar as the keyboard would and lets it paint, which is when the dialog reads it.
void MoveTrackbar(HWND trackbar, int position) {
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
    RedrawWindow(trackbar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Clicks a Browse button of the settings dialog and types the path in the Open dialog it shows,
// as a user does there.
void ChooseThroughOpenDialog(DWORD processId, HWND settings, int button, const fs::path& file) {
    PostMessageW(settings, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(GetDlgItem(settings, button)));
    HWND open = WaitForOwnedDialog(processId, settings);
    ASSERT_TRUE(open);
    SetDlgItemTextW(open, cmb13, file.c_str());
    PostMessageW(open, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(open); }));
}

// Asked of the control itself: GetWindowText does not ask a window of another process.
std::wstring TextOf(HWND control) {
    wchar_t text[MAX_PATH] = {};
    SendMessageW(control, WM_GETTEXT, MAX_PATH, LPARAM(text));
    return text;
}

SIZE SizeOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

class SettingsExchange : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "WindowLevel", 1);
        fs::remove(StartupShortcutFile());
        SetHiddenStandardIcon(std::nullopt);
        ASSERT_TRUE(can.Start());
        body = can.WaitForWindow();
        ASSERT_TRUE(body);
    }
    void TearDown() override {
        fs::remove(StartupShortcutFile());
        SetHiddenStandardIcon(std::nullopt);
    }

    HWND OpenSettings() const {
        PostMessageW(body, WM_COMMAND, IDM_EDIT, 0);
        return WaitForOwnedDialog(can.Id(), body);
    }

    Profile profile{"Pailwick"};
    PailwickProcess can;
    HWND body = nullptr;
    Framebuffer screen;
};

}  // namespace

TEST_F(SettingsExchange, OkRedrawsTheCanAtOnceAndTheChoiceIsSavedAtExit) {
    // A picture twice as wide as high, in a folder the ANSI code page cannot spell.
    const fs::path pictureFolder = fs::path(can.folder()) / L"ごみ箱の絵";
    fs::create_directories(pictureFolder);
    const fs::path picture = pictureFolder / L"横長.png";
    const std::string ascii = (fs::path(can.folder()) / "wide.png").string();
    ASSERT_TRUE(WritePng(ascii, 100, 50, [](int, int) { return 0xFFC86432u; }));
    fs::rename(ascii, picture);
    ASSERT_TRUE(WaitUntil([] { return fs::exists(StartupShortcutFile()); })) << "the start writes the shortcut";
    ASSERT_FALSE(GetWindowLongW(body, GWL_EXSTYLE) & WS_EX_TOPMOST) << "a normal window to begin with";

    HWND settings = OpenSettings();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(IsWindowEnabled(body)) << "the can takes no clicks while its settings are open";
    MoveTrackbar(GetDlgItem(settings, IDC_SIZE_TRACKBAR), 64);
    MoveTrackbar(GetDlgItem(settings, IDC_ALPHA_TRACKBAR), 128);
    HWND levels = GetDlgItem(settings, IDC_WINDOW_LEVEL);
    SendMessageW(levels, CB_SETCURSEL, 2, 0);
    SendMessageW(settings, WM_COMMAND, MAKEWPARAM(IDC_WINDOW_LEVEL, CBN_SELCHANGE), LPARAM(levels));
    SendMessageW(GetDlgItem(settings, IDC_STARTUP), BM_CLICK, 0, 0);
    SendMessageW(GetDlgItem(settings, IDC_HIDE_TRASH_CAN), BM_CLICK, 0, 0);

    ASSERT_NO_FATAL_FAILURE(ChooseThroughOpenDialog(can.Id(), settings, IDC_EMPTY_PICTURE, picture));

    PostMessageW(settings, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(settings); }));
    // The can's thread answers this only once it is back in its own message loop, with
    // everything OK brought about done.
    ASSERT_TRUE(SendMessageTimeoutW(body, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr));
    EXPECT_EQ(SizeOf(body).cx, 64);
    EXPECT_EQ(SizeOf(body).cy, 32);
    EXPECT_TRUE(GetWindowLongW(body, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(fs::exists(StartupShortcutFile())) << "switching Startup off deletes the shortcut at once";
    EXPECT_EQ(HiddenStandardIcon(), 1u);
    // Without a compositor the screen shows the colour times the constant opacity.
    RECT rect{};
    GetWindowRect(body, &rect);
    const Rgb expected{0xC8 * 128 / 255, 0x64 * 128 / 255, 0x32 * 128 / 255};
    Rgb shown{};
    EXPECT_TRUE(WaitUntil([&] {
        shown = screen.Pixel(rect.left + 32, rect.top + 16);
        return std::abs(shown.r - expected.r) <= 3 && std::abs(shown.g - expected.g) <= 3 && std::abs(shown.b - expected.b) <= 3;
    })) << shown.r << "," << shown.g << "," << shown.b;

    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "Size"), 64u);
    EXPECT_EQ(profile.Int("Status", "Alpha"), 128u);
    EXPECT_EQ(profile.Int("Status", "WindowLevel"), 2u);
    EXPECT_EQ(profile.Int("Status", "Startup"), 0u);
    EXPECT_EQ(profile.WideString("Status", "Empty"), picture.wstring()) << "kept as named";
}

TEST_F(SettingsExchange, CancelAppliesNothing) {
    const SIZE before = SizeOf(body);
    HWND settings = OpenSettings();
    ASSERT_TRUE(settings);
    MoveTrackbar(GetDlgItem(settings, IDC_SIZE_TRACKBAR), 48);
    SendMessageW(GetDlgItem(settings, IDC_STARTUP), BM_CLICK, 0, 0);
    PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(settings); }));
    // The can still answers, and is as it was.
    ASSERT_TRUE(SendMessageTimeoutW(body, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr));
    EXPECT_TRUE(IsWindowEnabled(body));
    EXPECT_EQ(SizeOf(body).cx, before.cx);
    EXPECT_TRUE(fs::exists(StartupShortcutFile()));
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "Size"), 128u);
    EXPECT_EQ(profile.Int("Status", "Startup"), 1u);
    EXPECT_EQ(profile.Int("Status", "WindowLevel"), 1u);
    EXPECT_EQ(HiddenStandardIcon(), std::nullopt) << "nothing is written at Cancel";
}

TEST_F(SettingsExchange, SoundsChosenThroughBrowseAreTakenAndSavedAtExit) {
    // Each its own file, in a folder the ANSI code page cannot spell.
    const fs::path soundFolder = fs::path(can.folder()) / L"効果音";
    fs::create_directories(soundFolder);
    const fs::path dropSound = soundFolder / L"捨てる.wav", emptySound = soundFolder / L"空にする.wav";
    for (const fs::path& file : {dropSound, emptySound}) std::ofstream(file, std::ios::binary) << "RIFF";

    HWND settings = OpenSettings();
    ASSERT_TRUE(settings);
    ASSERT_NO_FATAL_FAILURE(ChooseThroughOpenDialog(can.Id(), settings, IDC_FULL_SOUND_BROWSE, dropSound));
    ASSERT_NO_FATAL_FAILURE(ChooseThroughOpenDialog(can.Id(), settings, IDC_EMPTY_SOUND_BROWSE, emptySound));
    EXPECT_EQ(TextOf(GetDlgItem(settings, IDC_FULL_SOUND_PATH)), dropSound.wstring());
    EXPECT_EQ(TextOf(GetDlgItem(settings, IDC_EMPTY_SOUND_PATH)), emptySound.wstring());
    PostMessageW(settings, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(settings); }));

    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.WideString("Status", "FullSound"), dropSound.wstring());
    EXPECT_EQ(profile.WideString("Status", "EmptySound"), emptySound.wstring());
}
