// The real program when the display settings change: the can comes back only when no monitor shows it.
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

TEST(DisplayChange, TheCanComesBackToTheWorkAreaOnlyWhenNoMonitorShowsIt) {
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    // Stored far right of the one screen Wine has, as if a second monitor had been there.
    profile.SetInt("Position", "left", 3000);
    profile.SetInt("Position", "top", 300);
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 3000) << "a start keeps the stored place, wherever it is";
    const int size = rect.right - rect.left;

    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0));
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const struct {
        const char* what;
        int x, y;
        bool comesBack;
    } cases[] = {
        {"still where it was stored", 3000, 300, true},
        {"ten pixels in from the right edge", screenWidth - 10, 300, false},
        {"touching the right edge from outside", screenWidth, 300, true},
        {"one pixel in from the left edge", 1 - size, 300, false},
        {"touching the left edge from outside", -size, 300, true},
        {"touching the bottom edge from below", 300, screenHeight, true},
        {"wholly on the screen", 100, 100, false},
    };
    for (const auto& c : cases) {
        // As if the user had dragged it there.
        SetWindowPos(window, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageA(window, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
        GetWindowRect(window, &rect);
        const POINT expected = c.comesBack ? POINT{workArea.right - size, workArea.bottom - size} : POINT{c.x, c.y};
        EXPECT_EQ(rect.left, expected.x) << c.what;
        EXPECT_EQ(rect.top, expected.y) << c.what;
        EXPECT_EQ(rect.right - rect.left, size) << c.what << ": the size is kept";
    }
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Position", "left"), 100u) << "the place of the last move is saved";
}
