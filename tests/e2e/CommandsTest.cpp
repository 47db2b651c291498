// The can's commands, sent to the real Pailwick.exe as its menu sends them.
#include "body/SizeCommands.h"
#include "res/PailwickVersion.h"
#include "res/resource.h"
#include "support/PailwickProcess.h"
#include "support/Pixels.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The rectangle starts zeroed, so if the window is already gone the caller gets a width and height
// of 0 and a size check fails, instead of reading garbage.
RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Each test gets its own profile and can. The can is declared after the profile and so is
// destroyed before it.
class Commands : public testing::Test {
protected:
    // Switches the start-up fade off before a test starts the can.
    void SetUp() override { profile.SetInt("Status", "Effect", 0); }

    // Left to the test body instead of SetUp, because the tests first write the settings the can
    // is to start with.
    HWND Start() { return can.StartAndWaitForWindow(); }

    Profile profile{"Pailwick"};
    PailwickProcess can;
};

// Asked of the window itself: GetWindowText does not ask a control of another process.
std::wstring WideText(HWND window) {
    // Holds 255 characters and the terminator. Longer text is cut, so a search in the result sees
    // only its beginning; with no answer the string is empty.
    wchar_t text[256] = {};
    SendMessageW(window, WM_GETTEXT, 256, LPARAM(text));
    return text;
}

}  // namespace

TEST_F(Commands, SizeRedrawsAtOnceKeepingProportionsAndTheLastIsSaved) {
    TempFolder folder;
    const std::string wide = folder / "wide.png";
    // Twice as wide as high, so that a lost proportion shows: at a width of 48 the height must be
    // 24.
    ASSERT_TRUE(WritePng(wide, 200, 100, [](int, int) { return 0xFF40A040u; }));
    // The same picture serves both states, so the expected height does not depend on what the
    // trash holds.
    profile.SetString("Status", "Empty", wide);
    profile.SetString("Status", "Full", wide);
    HWND window = Start();
    ASSERT_TRUE(window);
    for (const SizeCommand& size : kSizeCommands) {
        // Sent, not posted: the call returns once the can has handled the command, so the
        // rectangle can be read without waiting.
        SendMessageA(window, WM_COMMAND, size.command, 0);
        const RECT rect = WindowRect(window);
        EXPECT_EQ(rect.right - rect.left, size.pixels) << size.command;
        EXPECT_EQ(rect.bottom - rect.top, size.pixels / 2) << size.command;
    }
    // Ends on a known size, whatever the table's last entry is, for the check of the saved value
    // below.
    SendMessageA(window, WM_COMMAND, IDM_SIZE_48, 0);
    EXPECT_EQ(WindowRect(window).right - WindowRect(window).left, 48);
    EXPECT_EQ(WindowRect(window).bottom - WindowRect(window).top, 24);
    EXPECT_FALSE(profile.Int("Status", "Size")) << "nothing is saved before the end";
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "Size"), 48u);
}

TEST_F(Commands, TogglesFlipAndAreSavedOnlyAtExit) {
    // The starting values differ so that both directions are tried: Sound goes from 1 to 0, the
    // other two from 0 to 1.
    const struct { WPARAM command; const char* key; DWORD before; } toggles[] = {
        {IDM_PLAY_SOUND, "Sound", 1}, {IDM_LOCKED_POSITION, "NoMove", 0}, {IDM_TRASH_INFORMATION, "ToolTip", 0}};
    for (const auto& t : toggles) profile.SetInt("Status", t.key, t.before);
    HWND window = Start();
    ASSERT_TRUE(window);
    EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, 0), HTCAPTION) << "unlocked, the can is dragged by any point";

    for (const auto& t : toggles) SendMessageA(window, WM_COMMAND, t.command, 0);
    EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, 0), HTCLIENT) << "locked, it stays in place";
    for (const auto& t : toggles) EXPECT_EQ(profile.Int("Status", t.key), t.before) << t.key << " is saved only at exit";

    ASSERT_TRUE(can.Exit());
    for (const auto& t : toggles) EXPECT_EQ(profile.Int("Status", t.key), t.before ? 0u : 1u) << t.key;
}

// The About box in the current language: its title, the can's icon at its top left, the name and
// the version, the copyright line, what the program does, and OK.
TEST_F(Commands, AboutShowsNameAndVersionAndOkClosesItWhileTheCanRunsOn) {
    const struct { const char* language; std::wstring title, version, ok; } cases[] = {
        {"english", L"About Pailwick", L"Version " PAILWICK_VERSION_TEXT, L"OK"},
        {"german", L"Info \u00FCber Pailwick", L"Version " PAILWICK_VERSION_TEXT, L"OK"},
        {"russian", L"\u041E \u043F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u0435 Pailwick",
         L"\u0412\u0435\u0440\u0441\u0438\u044F " PAILWICK_VERSION_TEXT, L"\u041E\u041A"},
    };
    // One process object serves all the languages, so each pass has to end its can before the next
    // one starts with a new setting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        profile.SetString("Status", "Language", c.language);
        HWND window = Start();
        ASSERT_TRUE(window);
        // Posted, because a sent command would not return while a modal box is open, and the test
        // could never press OK.
        PostMessageA(window, WM_COMMAND, IDM_ABOUT, 0);
        HWND about = WaitForProcessWindow(can.Id(), [&](HWND w) { return WideText(w) == c.title && IsWindowVisible(w); });
        ASSERT_TRUE(about);
        EXPECT_EQ(GetWindow(about, GW_OWNER), window) << "the can owns it";
        EXPECT_FALSE(IsWindowEnabled(window)) << "the can takes no clicks while it is open";

        HWND name = nullptr, version = nullptr, copyright = nullptr, icon = nullptr, ok = GetDlgItem(about, IDOK);
        // Walks the direct children and knows them by their text. The name must match whole, so a
        // longer line that merely contains it is not taken for it.
        for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::wstring text = WideText(child);
            if (text == L"Pailwick") name = child;
            if (text == c.version) version = child;
            if (text.find(L"2027 orvo's tool") != std::wstring::npos) copyright = child;
            // The type is a number in the low bits, not a flag: SS_ICON is 3, which shares bits
            // with SS_CENTER (1) and SS_RIGHT (2), so the masked value is compared whole.
            if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) icon = child;
        }
        EXPECT_TRUE(name && version && copyright) << "the name, the version line, the copyright line";
        const HWND purpose = GetDlgItem(about, IDC_ABOUT_PURPOSE);
        ASSERT_TRUE(purpose);
        EXPECT_NE(WideText(purpose).find(L"Pailwick"), std::wstring::npos) << "what the program does";
        ASSERT_TRUE(icon) << "the program icon";
        RECT iconRect{}, box{};
        GetWindowRect(icon, &iconRect);
        GetClientRect(about, &box);
        // The icon's rectangle is in screen coordinates and the box's in client ones, so the
        // corner is converted before the two are compared.
        POINT iconAt{iconRect.left, iconRect.top};
        ScreenToClient(about, &iconAt);
        EXPECT_LT(iconAt.x, box.right / 4) << "at the top left";
        EXPECT_LT(iconAt.y, box.bottom / 4);
        ASSERT_TRUE(ok);
        EXPECT_EQ(WideText(ok), c.ok);

        PostMessageA(ok, BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 5000));
        EXPECT_TRUE(can.IsRunning());
        EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, 0), HTCAPTION) << "the can still answers";
        EXPECT_TRUE(IsWindowEnabled(window));
        EXPECT_TRUE(can.Exit());
    }
}
