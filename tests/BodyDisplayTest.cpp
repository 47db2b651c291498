// The real body window when the display settings change, on monitors presented through the seam.
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/DisplayTable.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

namespace {
constexpr char kAppName[] = "PailwickDisplayTest";
}  // namespace

TEST(BodyDisplay, ACanOnAMonitorThatGoesComesBackToTheWorkAreasCorner) {
    CWinApp app{kAppName};
    app.SetRegistryKey(PAILWICK_COMPANY);
    Profile profile{kAppName};
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Position", "left", 1500);
    profile.SetInt("Position", "top", 300);
    DisplayTable displays(TwoMonitorsSideBySide());
    RecordedSounds sounds;
    BodyWindow body(sounds, displays);
    ASSERT_TRUE(body.window());
    RECT rect{};
    GetWindowRect(body.window(), &rect);
    ASSERT_EQ(rect.left, 1500);
    ASSERT_EQ(rect.top, 300);
    const int size = rect.right - rect.left;

    body.Send(WM_SETTINGCHANGE, SPI_SETWORKAREA);
    GetWindowRect(body.window(), &rect);
    EXPECT_EQ(rect.left, 1500) << "on the second monitor the can is on screen and stays";

    // The second monitor is unplugged; the window's thread waits meanwhile, between two messages.
    displays.displays.pop_back();
    body.Send(WM_SETTINGCHANGE, SPI_SETWORKAREA);
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0));
    GetWindowRect(body.window(), &rect);
    EXPECT_EQ(rect.left, workArea.right - size);
    EXPECT_EQ(rect.top, workArea.bottom - size);
    EXPECT_EQ(rect.right - rect.left, size) << "the size is kept";
}
