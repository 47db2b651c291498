// The real body window and the monitors presented through the seam: at start-up, after the
// display settings change, after a drag and after a change of its size.
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/DisplayTable.h"
#include "support/Profile.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace {

// Drives a real window against a table of made-up monitors and checks where the can ends up. A
// test stores position and size in the profile, creates a BodyWindow that starts from them, then
// may send messages before it reads the window rectangle back. The expected numbers fit one rule:
// with a quarter of the can inside a work area it stays, with less it moves in just far enough,
// and wholly off screen it goes to the bottom right corner.
constexpr char kAppName[] = "PailwickDisplayTest";

class BodyDisplay : public testing::Test {
protected:
    BodyDisplay() {
        app.SetRegistryKey(PAILWICK_COMPANY);
        profile.SetInt("Status", "Effect", 0);
    }

    // Call this before creating the BodyWindow, which takes its place from these values at the
    // start. Negative coordinates wrap in the cast: -1344 is stored as 4294965952 and has to come
    // back signed for the left-monitor cases to hold.
    void StoreAt(POINT at, int size = 128) const {
        profile.SetInt("Position", "left", DWORD(at.x));
        profile.SetInt("Position", "top", DWORD(at.y));
        profile.SetInt("Status", "Size", DWORD(size));
    }

    static RECT WindowRect(const BodyWindow& body) {
        RECT rect{};
        GetWindowRect(body.window(), &rect);
        return rect;
    }

    CWinApp app{kAppName};
    Profile profile{kAppName};
};

const RECT kSmallScreen{0, 0, 1024, 768};

}  // namespace

TEST_F(BodyDisplay, ACanOnAMonitorThatGoesComesBackToTheWorkAreasCorner) {
    StoreAt(POINT{1500, 300});
    DisplayTable displays(TwoMonitorsSideBySide());
    RecordedSounds sounds;
    BodyWindow body(app, sounds, displays);
    ASSERT_TRUE(body.window());
    RECT rect = WindowRect(body);
    ASSERT_EQ(rect.left, 1500);
    ASSERT_EQ(rect.top, 300);
    const int size = rect.right - rect.left;

    body.Send(WM_SETTINGCHANGE, SPI_SETWORKAREA);
    rect = WindowRect(body);
    EXPECT_EQ(rect.left, 1500) << "on the second monitor the can is on screen and stays";

    // The second monitor is unplugged; the window's thread waits meanwhile, between two messages.
    // A display change is a settings change too.
    for (const UINT message : {UINT(WM_SETTINGCHANGE), UINT(WM_DISPLAYCHANGE)}) {
        SCOPED_TRACE(message);
        displays.displays = TwoMonitorsSideBySide();
        SetWindowPos(body.window(), nullptr, 1500, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        displays.displays.pop_back();
        body.Send(message, message == WM_SETTINGCHANGE ? SPI_SETWORKAREA : 32);
        rect = WindowRect(body);
        EXPECT_EQ(rect.left, 1280 - size);
        EXPECT_EQ(rect.top, 1024 - size);
        EXPECT_EQ(rect.right - rect.left, size) << "the size is kept";
    }
}

// Wine sends no display change when an output goes off, and a remote session's reconnect may not
// either: the poll's tick finds the can on no screen and brings it in as a display change would.
TEST_F(BodyDisplay, APollBringsBackACanWhoseMonitorWentWithoutAWord) {
    StoreAt(POINT{1500, 300});
    DisplayTable displays(TwoMonitorsSideBySide());
    RecordedSounds sounds;
    BodyWindow body(app, sounds, displays);
    ASSERT_TRUE(body.window());
    const int size = WindowRect(body).right - WindowRect(body).left;

    body.Send(WM_TIMER, IDT_POLL);
    EXPECT_EQ(WindowRect(body).left, 1500) << "on a monitor that is there, the can stays";

    // A quarter of the can still on the primary monitor: the user can take hold of it.
    SetWindowPos(body.window(), nullptr, 1280 - size / 4, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    displays.displays.pop_back();
    body.Send(WM_TIMER, IDT_POLL);
    EXPECT_EQ(WindowRect(body).left, 1280 - size / 4) << "a can the user can reach stays where it is";

    SetWindowPos(body.window(), nullptr, 1500, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    body.Send(WM_TIMER, IDT_POLL);
    const RECT rect = WindowRect(body);
    EXPECT_EQ(rect.left, 1280 - size);
    EXPECT_EQ(rect.top, 1024 - size);
    EXPECT_EQ(rect.right - rect.left, size) << "the size is kept";
}

TEST_F(BodyDisplay, AStartPutsACanThatCannotBeReachedOntoAMonitor) {
    const RECT primary{0, 0, 1280, 1024}, left{-1280, 0, 0, 1024};
    const struct {
        const char* what;
        std::vector<FakeDisplay> displays;
        POINT stored, at;
    } cases[] = {
        {"saved on a monitor that is gone", {FakeDisplay{kSmallScreen}}, {1640, 579}, {896, 640}},
        {"a few pixels left on the screen", {FakeDisplay{kSmallScreen}}, {1014, 300}, {896, 300}},
        {"above the taskbar", {FakeDisplay{kSmallScreen, true, true, true, RECT{0, 0, 1024, 738}}}, {300, 700}, {300, 700}},
        {"mostly behind the taskbar", {FakeDisplay{kSmallScreen, true, true, true, RECT{0, 0, 1024, 738}}}, {300, 720},
         {300, 610}},
        {"on a monitor left of the primary", {FakeDisplay{primary}, FakeDisplay{left}}, {-500, 300}, {-500, 300}},
        {"half off the left monitor", {FakeDisplay{primary}, FakeDisplay{left}}, {-1344, 300}, {-1344, 300}},
    };
    for (const auto& c : cases) {
        StoreAt(c.stored);
        DisplayTable displays(c.displays);
        RecordedSounds sounds;
        BodyWindow body(app, sounds, displays);
        ASSERT_TRUE(body.window()) << c.what;
        const RECT rect = WindowRect(body);
        EXPECT_EQ(rect.left, c.at.x) << c.what;
        EXPECT_EQ(rect.top, c.at.y) << c.what;
    }
}

TEST_F(BodyDisplay, ADragOrANewSizeThatLeavesTooLittleOnTheScreenBringsTheCanBack) {
    StoreAt(POINT{100, 100}, 48);
    DisplayTable displays({FakeDisplay{kSmallScreen}});
    RecordedSounds sounds;
    BodyWindow body(app, sounds, displays);
    ASSERT_TRUE(body.window());

    // Where the drag ends: a quarter of the can stays where the user put it; less comes back.
    const struct { POINT droppedAt, at; } drags[] = {{{1012, 300}, {1012, 300}}, {{1014, 300}, {976, 300}}};
    for (const auto& d : drags) {
        SetWindowPos(body.window(), nullptr, d.droppedAt.x, d.droppedAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        body.Send(WM_EXITSIZEMOVE);
        const RECT rect = WindowRect(body);
        EXPECT_EQ(rect.left, d.at.x) << "dropped at " << d.droppedAt.x;
        EXPECT_EQ(rect.top, d.at.y) << "dropped at " << d.droppedAt.x;
    }

    // Half of it shows at 48 pixels; at 256 only a tenth would.
    SetWindowPos(body.window(), nullptr, 1000, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    body.Send(WM_COMMAND, IDM_SIZE_256);
    EXPECT_TRUE(WaitUntil([&] { return WindowRect(body).left == 1024 - 256; }, 5000)) << "at " << WindowRect(body).left;
    EXPECT_EQ(WindowRect(body).top, 300);
    EXPECT_EQ(WindowRect(body).right - WindowRect(body).left, 256);
}
