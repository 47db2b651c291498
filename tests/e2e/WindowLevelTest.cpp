// Where the can stands among other windows, read from the window manager's z-order, and how the
// desktop watch and the hidden standard icon meet a stand-in desktop.
#include "support/HiddenStandardIcon.h"
#include "support/MouseInput.h"
#include "support/StandInDesktop.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An ordinary window of the test's own, opened before the can.
class OrdinaryWindow {
public:
    OrdinaryWindow() : window(CreateTestWindow("PailwickTestOrdinary", "ordinary", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr)) {
        PumpMessages(100);
    }
    ~OrdinaryWindow() { DestroyWindow(window); }
    HWND get() const { return window; }

private:
    HWND window;
};

// True when `upper` comes before `lower` in the z-order of top-level windows.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

bool IsTopmost(HWND window) { return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Waits until the can stands above or below the window, topmost or not.
bool Becomes(HWND can, HWND other, bool above, bool topmost) {
    return WaitUntil([&] { return IsAbove(can, other) == above && IsTopmost(can) == topmost; }, 5000);
}

// The pointer then rests in the top-left corner: Xvfb draws it into the framebuffer, where it
// would cover what later tests look at.
void ClickAt(POINT at) {
    for (DWORD buttons : {DWORD(0), DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP)}) SendMouse(at, buttons);
    SetCursorPos(0, 0);
}

POINT CentreOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class WindowLevel : public testing::Test {
protected:
    void SetUp() override { profile.SetInt("Status", "Effect", 0); }
    Profile profile{"Pailwick"};
};

}  // namespace

TEST_F(WindowLevel, EachLevelStandsWhereItSaysAgainstAWindowOpenedBefore) {
    const struct { int level; bool above, topmost; } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        profile.SetInt("Status", "WindowLevel", DWORD(c.level));
        OrdinaryWindow ordinary;
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        HWND window = can.WaitForWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(Becomes(window, ordinary.get(), c.above, c.topmost)) << "level " << c.level << " at start";
        ClickAt(CentreOf(window));
        EXPECT_TRUE(Becomes(window, ordinary.get(), c.above, c.topmost)) << "level " << c.level << " after a click on the can";
        ASSERT_TRUE(can.Exit());
    }
}

TEST_F(WindowLevel, OnTheBottomTheCanComesUpWhileTheDesktopHasLostItsView) {
    StandInDesktop desktop;
    OrdinaryWindow ordinary;
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Becomes(window, ordinary.get(), false, false));

    desktop.DetachView();
    EXPECT_TRUE(Becomes(window, ordinary.get(), true, true)) << "without the desktop's view the can is topmost";
    desktop.AttachView();
    EXPECT_TRUE(Becomes(window, ordinary.get(), false, false)) << "with the view back it goes to the bottom";
    ASSERT_TRUE(can.Exit());
}

TEST_F(WindowLevel, HiddenStandardIconIsWrittenAtEveryStartOnlyWhileTheOptionIsOn) {
    const struct { DWORD hide; std::optional<DWORD> before, after; bool refresh; } cases[] = {
        {1, std::nullopt, 1, true},  // the key is created
        {1, 0, 1, true},             // a value changed meanwhile is written again
        {0, 1, 1, false},            // off: whatever is there stays
        {0, std::nullopt, std::nullopt, false},
    };
    StandInDesktop desktop;
    for (const auto& c : cases) {
        SetHiddenStandardIcon(c.before);
        profile.SetInt("Status", "HideTrashCan", c.hide);
        const LONG_PTR refreshes = desktop.Refreshes();
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        ASSERT_TRUE(can.WaitForWindow());
        // The rest of set-up was posted before the can showed, so it comes before this Exit.
        ASSERT_TRUE(can.Exit());
        EXPECT_EQ(HiddenStandardIcon(), c.after) << "HideTrashCan " << c.hide;
        EXPECT_EQ(desktop.Refreshes() - refreshes, c.refresh ? 1 : 0) << "HideTrashCan " << c.hide;
    }
    SetHiddenStandardIcon(std::nullopt);
}
