// The real program and the one screen Wine has: a can that cannot be reached comes back onto it,
// at start-up and when the display settings change; one that shows enough of itself stays.
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

namespace {

class DisplayChange : public testing::Test {
protected:
    // Starts the can, unfaded and on top, from the stored place; false when its window did not come.
    bool StartFrom(POINT stored) {
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Position", "left", DWORD(stored.x));
        profile.SetInt("Position", "top", DWORD(stored.y));
        if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0) || !can.Start()) return false;
        window = can.WaitForWindow();
        GetWindowRect(window, &rect);
        size = rect.right - rect.left;
        return window != nullptr;
    }

    Profile profile{"Pailwick"};
    PailwickProcess can;
    RECT workArea{};
    HWND window = nullptr;
    // Where the window stood when it came, and its side.
    RECT rect{};
    int size = 0;
};

}  // namespace

TEST_F(DisplayChange, TheCanComesBackToTheWorkAreaWhenTooLittleOfItShows) {
    // Stored far right of the one screen Wine has, as if a second monitor had been there.
    ASSERT_TRUE(StartFrom(POINT{3000, 300}));
    const POINT corner{workArea.right - size, workArea.bottom - size};
    EXPECT_EQ(rect.left, corner.x) << "a start brings a can off the screen into the corner";
    EXPECT_EQ(rect.top, corner.y);

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const struct {
        const char* what;
        POINT at, goesTo;
    } cases[] = {
        {"where it was stored", {3000, 300}, corner},
        {"ten pixels in from the right edge", {screenWidth - 10, 300}, {workArea.right - size, 300}},
        {"a quarter in from the right edge", {screenWidth - size / 4, 300}, {screenWidth - size / 4, 300}},
        {"touching the right edge from outside", {screenWidth, 300}, corner},
        {"one pixel in from the left edge", {1 - size, 300}, {workArea.left, 300}},
        {"touching the left edge from outside", {-size, 300}, corner},
        {"touching the bottom edge from below", {300, screenHeight}, corner},
        {"wholly on the screen", {100, 100}, {100, 100}},
    };
    for (const auto& c : cases) {
        // Moved there by a program, not dragged: it stays until the settings change.
        SetWindowPos(window, nullptr, c.at.x, c.at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageA(window, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
        GetWindowRect(window, &rect);
        EXPECT_EQ(rect.left, c.goesTo.x) << c.what;
        EXPECT_EQ(rect.top, c.goesTo.y) << c.what;
        EXPECT_EQ(rect.right - rect.left, size) << c.what << ": the size is kept";
    }
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Position", "left"), 100u) << "the place of the last move is saved";
}

TEST_F(DisplayChange, ACanDraggedNearlyOffTheScreenComesBackOntoIt) {
    ASSERT_TRUE(StartFrom(POINT{600, 300}));
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    // Taken by its left edge and let go with a tenth of it on the screen; the pointer itself
    // never leaves the screen.
    const POINT from{rect.left + 4, rect.top + size / 2};
    const int by = screenWidth - size / 10 - rect.left;
    DragWithMouse(from, POINT{by, 0});
    SendMouse(POINT{5, 5}, 0);
    EXPECT_TRUE(WaitUntil([&] { return GetWindowRect(window, &rect) && rect.left == workArea.right - size; }, 3000))
        << "the can was left at " << rect.left;
    EXPECT_EQ(rect.top, 300);
    ASSERT_TRUE(can.Exit());
}
