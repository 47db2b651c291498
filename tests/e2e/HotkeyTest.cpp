// The keyboard shortcut to the can, from outside: set in the settings dialog it is registered
// at once and saved; one another program holds is refused with a message naming it; pressed, it
// brings the can forward, active, with its menu open.
#include "framework/Text.h"
#include "res/resource.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/SolidWindow.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace {

// Ctrl+Alt+F11 as the hotkey control holds it, and as RegisterHotKey takes it.
constexpr int kShortcut = (int(HOTKEYF_CONTROL | HOTKEYF_ALT) << 8) | VK_F11;
constexpr UINT kModifiers = MOD_CONTROL | MOD_ALT;
constexpr int kTestsOwnId = 0x5A5A;

// Whether another program holds the shortcut: the test's own registration of it fails then.
bool HeldElsewhere() {
    if (!RegisterHotKey(nullptr, kTestsOwnId, kModifiers, VK_F11)) return true;
    UnregisterHotKey(nullptr, kTestsOwnId);
    return false;
}

// Asked of the control itself: GetWindowText does not ask a window of another process.
std::wstring TextOf(HWND control) {
    wchar_t text[512] = {};
    SendMessageW(control, WM_GETTEXT, 512, LPARAM(text));
    return text;
}

// The can's open menu, a window of its process.
HWND OpenMenuOf(DWORD processId) {
    for (HWND menu = FindWindowW(L"#32768", nullptr); menu; menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(menu, &owner);
        if (owner == processId && IsWindowVisible(menu)) return menu;
    }
    return nullptr;
}

class Hotkey : public testing::Test {
protected:
    void SetUp() override {
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Startup", 0);
    }

    HWND StartCan() {
        return can.Start() ? can.WaitForWindow() : nullptr;
    }

    // Sets the shortcut in the settings dialog as typing it there would, and chooses OK.
    void SetInTheDialog(HWND body, int shortcut) const {
        PostMessageW(body, WM_COMMAND, IDM_EDIT, 0);
        const HWND settings = WaitForOwnedDialog(can.Id(), body);
        ASSERT_TRUE(settings);
        const HWND field = GetDlgItem(settings, IDC_HOTKEY);
        ASSERT_TRUE(field);
        EXPECT_EQ(SendMessageW(field, HKM_GETHOTKEY, 0, 0), 0) << "empty by default";
        SendMessageW(field, HKM_SETHOTKEY, WPARAM(shortcut), 0);
        SendMessageW(settings, WM_COMMAND, MAKEWPARAM(IDC_HOTKEY, EN_CHANGE), LPARAM(field));
        PostMessageW(settings, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(settings); }));
    }

    Profile profile{"Pailwick"};
    PailwickProcess can;
};

}  // namespace

TEST_F(Hotkey, SetInTheDialogItIsRegisteredAtOnceAndSaved) {
    const HWND body = StartCan();
    ASSERT_TRUE(body);
    ASSERT_FALSE(HeldElsewhere());
    ASSERT_NO_FATAL_FAILURE(SetInTheDialog(body, kShortcut));
    EXPECT_TRUE(WaitUntil([] { return HeldElsewhere(); }, 3000)) << "the can does not hold the shortcut";
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "Hotkey"), DWORD(kShortcut));
    EXPECT_FALSE(HeldElsewhere()) << "given back at exit";
}

TEST_F(Hotkey, OneAnotherProgramHoldsIsRefusedWithAMessageNamingIt) {
    const HWND body = StartCan();
    ASSERT_TRUE(body);
    ASSERT_TRUE(RegisterHotKey(nullptr, kTestsOwnId, kModifiers, VK_F11));
    ASSERT_NO_FATAL_FAILURE(SetInTheDialog(body, kShortcut));
    const HWND message = WaitForOwnedDialog(can.Id(), body);
    ASSERT_TRUE(message) << "no message";
    std::wstring text;
    for (HWND child = GetWindow(message, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        text += TextOf(child) + L"\n";
    // The keyboard's own name for Ctrl ("Control" under Wine).
    wchar_t control[32] = {};
    ASSERT_GT(GetKeyNameTextW(LONG(MapVirtualKeyW(VK_CONTROL, MAPVK_VK_TO_VSC) << 16), control, 32), 0);
    EXPECT_NE(text.find(std::wstring(control) + L"+Alt+F11 is in use by another program"), std::wstring::npos)
        << Narrow(text);
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(message); }));
    UnregisterHotKey(nullptr, kTestsOwnId);
    EXPECT_FALSE(HeldElsewhere()) << "the can took it after all";
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "Hotkey"), 0u) << "the refused shortcut was kept";
}

TEST_F(Hotkey, PressedItBringsTheCanForwardActiveWithItsMenuOpen) {
    profile.SetInt("Status", "Hotkey", DWORD(kShortcut));
    const HWND body = StartCan();
    ASSERT_TRUE(body);
    ASSERT_TRUE(WaitUntil([] { return HeldElsewhere(); }, 5000)) << "not registered at start";
    // Another program's window over the can, which stands on the bottom level.
    RECT area{};
    GetWindowRect(body, &area);
    const SolidWindow cover(RGB(0, 0, 255), area, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_POPUP | WS_VISIBLE);
    PumpMessages(200);
    INPUT keys[6]{};
    const WORD sequence[] = {VK_CONTROL, VK_MENU, VK_F11};
    for (int i = 0; i < 3; ++i) {
        keys[i].type = keys[5 - i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = keys[5 - i].ki.wVk = sequence[i];
        keys[5 - i].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    ASSERT_EQ(SendInput(6, keys, sizeof keys[0]), 6u);
    HWND menu = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (menu = OpenMenuOf(can.Id())) != nullptr; }, 5000)) << "no menu";
    EXPECT_EQ(GetForegroundWindow(), body);
    bool aboveTheCover = false;
    for (HWND below = GetWindow(body, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        aboveTheCover = aboveTheCover || below == cover.get();
    EXPECT_TRUE(aboveTheCover) << "on the bottom level, the can stands forward while its menu is open";
    RECT canRect{}, menuRect{};
    GetWindowRect(body, &canRect);
    GetWindowRect(menu, &menuRect);
    POINT corner{menuRect.left, menuRect.top};
    EXPECT_TRUE(PtInRect(&canRect, corner)) << "the menu opens on the can";
    if (menu) PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(WaitUntil([&] { return OpenMenuOf(can.Id()) == nullptr; }, 5000));
    ASSERT_TRUE(can.Exit());
}
