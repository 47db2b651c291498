// The information label of the running program, as the user meets it: the pointer rests on the
// can, the label comes next to it, goes when the pointer leaves, and its right-click is the can's.
#include "framework/ComInitialization.h"
#include "support/AccessibleReading.h"
#include "support/CanFace.h"
#include "support/Framebuffer.h"
#include "support/LabelWindow.h"
#include "support/MenuReader.h"
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/StandInDesktop.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <optional>

namespace {

constexpr int kSize = 128;

void MovePointer(POINT at, DWORD buttons = 0) { SendMouse(at, buttons); }

// Wine gives each process it starts the DPI of this value; the one before comes back at the end.
class LogPixels {
public:
    explicit LogPixels(DWORD dpi) {
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return;
        DWORD size = sizeof before;
        hadValue = RegQueryValueExA(key, kValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&before), &size) ==
                   ERROR_SUCCESS;
        set = RegSetValueExA(key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi) ==
              ERROR_SUCCESS;
    }
    ~LogPixels() {
        if (!key) return;
        if (hadValue)
            RegSetValueExA(key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&before), sizeof before);
        else
            RegDeleteValueA(key, kValue);
        RegCloseKey(key);
    }
    LogPixels(const LogPixels&) = delete;
    LogPixels& operator=(const LogPixels&) = delete;
    bool Set() const { return set; }

private:
    static constexpr char kDesktopKey[] = "Control Panel\\Desktop";
    static constexpr char kValue[] = "LogPixels";
    HKEY key = nullptr;
    DWORD before = 0;
    bool hadValue = false;
    bool set = false;
};

class Label : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EmptyTrash());
        profile.SetInt("Status", "ToolTip", 1);
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Status", "Startup", 0);
        profile.SetInt("Status", "Size", kSize);
    }
    void TearDown() override { MovePointer(kAway); }

    // Rests the pointer on the opaque point of the can's face; that point on the screen.
    POINT PointAtCan(HWND body) const {
        RECT canRect{};
        GetWindowRect(body, &canRect);
        const POINT onCan{canRect.left + opaque.x, canRect.top + opaque.y};
        MovePointer(onCan);
        return onCan;
    }

    // Starts the can and rests the pointer on it; the label once it shows, else null.
    HWND StartWithLabel(PailwickProcess& can, HWND& body) const {
        if (!can.Start() || !(body = can.WaitForWindow())) return nullptr;
        PointAtCan(body);
        return WaitForLabel(can.Id(), true);
    }

    // The label's pixels as the screen shows them, row after row.
    static std::vector<Rgb> LabelPixels(const Framebuffer& screen, RECT place) {
        std::vector<Rgb> pixels;
        for (int y = place.top; y < place.bottom; ++y) {
            const std::vector<Rgb> row = screen.Row(y, place.left, place.right);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
        return pixels;
    }

    const POINT kAway{5, 5};
    const POINT opaque = OpaqueCanPixel(kSize).at;
    Profile profile{"Pailwick"};
};

}  // namespace

TEST_F(Label, ShowsNextToThePointerOnTheScreenAndGoesWhenThePointerLeaves) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const struct { const char* where; std::optional<POINT> canAt; } cases[] = {
        {"where a fresh can stands", std::nullopt},
        {"in the bottom-right corner", POINT{screenWidth - kSize, screenHeight - kSize}},
    };
    for (const auto& c : cases) {
        if (c.canAt) {
            profile.SetInt("Position", "left", DWORD(c.canAt->x));
            profile.SetInt("Position", "top", DWORD(c.canAt->y));
        }
        MovePointer(kAway);
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body);
        const POINT pointer = PointAtCan(body);

        const HWND label = WaitForLabel(can.Id(), true);
        ASSERT_TRUE(label) << c.where;
        RECT place{};
        GetWindowRect(label, &place);
        EXPECT_GT(place.right - place.left, 60) << c.where << ": the text sizes the label";
        EXPECT_GT(place.bottom - place.top, 15) << c.where;
        EXPECT_EQ(place.left, std::min(pointer.x + 16, screenWidth - (place.right - place.left))) << c.where;
        EXPECT_EQ(place.top, std::min(pointer.y + 16, screenHeight - (place.bottom - place.top))) << c.where;
        EXPECT_LE(place.right, screenWidth) << c.where;
        EXPECT_LE(place.bottom, screenHeight) << c.where;
        EXPECT_TRUE(GetWindowLongPtrA(label, GWL_EXSTYLE) & WS_EX_TOPMOST) << c.where;

        MovePointer(kAway);
        EXPECT_TRUE(WaitForLabel(can.Id(), false)) << c.where << ": the label stayed after the pointer left";
        ASSERT_TRUE(can.Exit());
    }
}

TEST_F(Label, RightClickOnTheLabelOpensTheCansMenu) {
    PailwickProcess can;
    HWND body = nullptr;
    const HWND label = StartWithLabel(can, body);
    ASSERT_TRUE(label);
    RECT place{};
    GetWindowRect(label, &place);

    // From the can onto the label: both count as the can, so the label stays.
    const POINT onLabel{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    MovePointer(onLabel);
    EXPECT_FALSE(WaitForLabel(can.Id(), false, 500)) << "the label went when the pointer came onto it";

    MenuReader reader(body);
    ASSERT_TRUE(reader.Hooked());
    const std::wstring menu = reader.Open(
        [&] {
            MovePointer(onLabel, MOUSEEVENTF_RIGHTDOWN);
            MovePointer(onLabel, MOUSEEVENTF_RIGHTUP);
        },
        {kMenuClose});
    EXPECT_NE(menu.find(L"&Open 112 default"), std::wstring::npos) << menu;
    EXPECT_NE(menu.find(L" 119 checked"), std::wstring::npos) << "Trash information is on\n" << menu;
    EXPECT_TRUE(WaitForLabel(can.Id(), false)) << "the right-click fades the label out";
    ASSERT_TRUE(can.Exit());
}

TEST_F(Label, APressOnTheCanEndsItAndAHeldButtonKeepsItAway) {
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    const HWND body = can.WaitForWindow();
    ASSERT_TRUE(body);
    const POINT onCan = PointAtCan(body);
    ASSERT_TRUE(WaitForLabel(can.Id(), true));

    MovePointer(onCan, MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(WaitForLabel(can.Id(), false)) << "the press did not end the label";
    // Held down, the button keeps the label from coming back while the pointer moves on the can.
    MovePointer(POINT{onCan.x + 1, onCan.y});
    EXPECT_FALSE(WaitForLabel(can.Id(), true, 1500)) << "the label came back with the button down";
    MovePointer(POINT{onCan.x + 1, onCan.y}, MOUSEEVENTF_LEFTUP);
    MovePointer(onCan);
    EXPECT_TRUE(WaitForLabel(can.Id(), true)) << "the label did not come back after the button was let go";
    ASSERT_TRUE(can.Exit());
}

TEST_F(Label, TrashInformationOffOrTheDesktopLosingItsViewEndsIt) {
    const struct { const char* what; int windowLevel; bool viaDesktop; } cases[] = {
        {"Trash information switched off", 2, false},
        {"the desktop lost its view", 0, true},
    };
    for (const auto& c : cases) {
        // Switched off by the case before, and saved at its exit.
        profile.SetInt("Status", "ToolTip", 1);
        profile.SetInt("Status", "WindowLevel", DWORD(c.windowLevel));
        StandInDesktop desktop;
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body);
        PointAtCan(body);
        ASSERT_TRUE(WaitForLabel(can.Id(), true)) << c.what;

        // The pointer stays on the can: only the can itself can end the label now.
        if (c.viaDesktop)
            desktop.DetachView();
        else
            PostMessageA(body, WM_COMMAND, 119, 0);
        EXPECT_TRUE(WaitForLabel(can.Id(), false)) << c.what;
        ASSERT_TRUE(can.Exit());
        MovePointer(kAway);
    }
}

TEST_F(Label, AFileTrashedMeanwhileChangesItsTextInPlace) {
    Framebuffer screen;
    ASSERT_TRUE(screen.Open());
    // Without a fade, a fresh fade-in would show as the label leaving the screen for a moment.
    profile.SetInt("ToolTip", "Effect", 0);
    PailwickProcess can;
    HWND body = nullptr;
    const HWND label = StartWithLabel(can, body);
    ASSERT_TRUE(label);
    RECT before{};
    ASSERT_TRUE(WaitUntil([&] {
        // Placed and drawn: the text of the empty bin is on the screen.
        return GetWindowRect(label, &before) && !IsRectEmpty(&before) && IsWindowVisible(label);
    }));
    PumpMessages(300);
    GetWindowRect(label, &before);
    const std::vector<Rgb> shownBefore = LabelPixels(screen, before);

    // "The Recycle Bin is empty" becomes "1 item - 2.92 KB": a shorter text, so a narrower label.
    TempFolder folder;
    ASSERT_TRUE(TrashFile(folder.WriteFile("follow.bin", std::string(2990, 'x'))));
    RECT after{};
    bool stayedShown = true;
    const bool resized = WaitUntil(
        [&] {
            stayedShown = stayedShown && IsWindowVisible(label);
            GetWindowRect(label, &after);
            return after.right - after.left != before.right - before.left;
        },
        8000);
    EXPECT_TRUE(resized) << "the label kept the text of the empty bin";
    EXPECT_TRUE(stayedShown) << "the label left the screen for the new text";
    EXPECT_EQ(after.left, before.left) << "the label moved away from the pointer";
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top) << "one line stays one line";
    EXPECT_TRUE(WaitUntil([&] { return LabelPixels(screen, before) != shownBefore; }, 3000))
        << "the screen still shows the old text";
    ASSERT_TRUE(can.Exit());
}

TEST_F(Label, GrowsWithTheDpiOfTheScreen) {
    profile.SetInt("ToolTip", "Effect", 0);
    const auto textHeightAt = [&](DWORD dpi) -> LONG {
        const LogPixels logPixels(dpi);
        EXPECT_TRUE(logPixels.Set());
        MovePointer(kAway);
        PailwickProcess can;
        HWND body = nullptr;
        const HWND label = StartWithLabel(can, body);
        EXPECT_TRUE(label) << dpi;
        RECT place{};
        EXPECT_TRUE(WaitUntil([&] { return GetWindowRect(label, &place) && !IsRectEmpty(&place); })) << dpi;
        EXPECT_TRUE(can.Exit());
        // The label stands 5 pixels larger than its text.
        return place.bottom - place.top - 5;
    };
    const LONG at96 = textHeightAt(96), at144 = textHeightAt(144);
    ASSERT_GT(at96, 15);
    EXPECT_NEAR(at144, at96 * 3 / 2, 2) << "at 96 DPI " << at96 << ", at 144 DPI " << at144;
}

// To accessibility tools the label is a tooltip that tells its text.
TEST_F(Label, IsATooltipToAccessibilityToolsNamedByItsText) {
    const ComInitialization com;
    PailwickProcess can;
    HWND body = nullptr;
    const HWND label = StartWithLabel(can, body);
    ASSERT_TRUE(label);
    AccessibleReading reading;
    EXPECT_TRUE(WaitUntil([&] { return !(reading = ReadAccessible(label)).name.empty(); }, 5000));
    EXPECT_EQ(reading.role, ROLE_SYSTEM_TOOLTIP);
    EXPECT_EQ(reading.name, L"The Recycle Bin is empty");
    EXPECT_EQ(reading.state & STATE_SYSTEM_INVISIBLE, 0);
    ASSERT_TRUE(can.Exit());
}
