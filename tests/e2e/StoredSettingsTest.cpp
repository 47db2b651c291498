// Stored settings as the screen shows them: the can's place, its opacity, a poll that only
// redraws when the choice of picture changes, and the shutdown fade only when the session ends.
#include "support/Framebuffer.h"
#include "support/PailwickProcess.h"
#include "support/Pixels.h"
#include "support/Profile.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>


namespace {

constexpr int kLeft = 200, kTop = 150, kSize = 64;

class StoredSettings : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
        ASSERT_TRUE(EmptyTrash());
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Status", "Size", kSize);
        profile.SetInt("Position", "left", kLeft);
        profile.SetInt("Position", "top", kTop);
    }
    void TearDown() override { EmptyTrash(); }

    // A picture of the can's size in one straight colour per half.
    std::string Picture(const char* name, uint32_t left, uint32_t right) const {
        const std::string path = folder / name;
        EXPECT_TRUE(WritePng(path, kSize, kSize, [=](int x, int) { return x < kSize / 2 ? left : right; }));
        return path;
    }

    Profile profile{"Pailwick"};
    Framebuffer screen;
    TempFolder folder;
};

}  // namespace

TEST_F(StoredSettings, CanStartsWhereItWasStoredAndShowsItsOpacityOnScreen) {
    // Without a compositor the screen shows each premultiplied pixel times the can's opacity, so
    // the opaque half shows at half brightness and the half-transparent half at a quarter.
    const std::string picture = Picture("halves.png", 0xFFC86432u, 0x80C86432u);
    profile.SetString("Status", "Empty", picture);
    profile.SetString("Status", "Full", picture);
    profile.SetInt("Status", "Alpha", 128);
    // With the start-up fade the can ends at the stored opacity too, not at full.
    for (const DWORD effect : {0u, 1u}) {
        SCOPED_TRACE(effect ? "with the start-up fade" : "without a fade");
        profile.SetInt("Status", "Effect", effect);
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        HWND window = can.WaitForWindow();
        ASSERT_TRUE(window);
        RECT rect{};
        GetWindowRect(window, &rect);
        EXPECT_EQ(rect.left, kLeft);
        EXPECT_EQ(rect.top, kTop);

        const POINT opaque{kLeft + 8, kTop + 32}, translucent{kLeft + kSize - 8, kTop + 32};
        EXPECT_TRUE(ShowsWithin(screen, opaque, Rgb{100, 50, 25}, 2000)) << "opaque half at opacity 128";
        // Long after a fade's last step: what shows now is the last drawing.
        PumpMessages(500);
        EXPECT_TRUE(Near(screen.Pixel(opaque.x, opaque.y), Rgb{100, 50, 25})) << "opaque half at opacity 128 at the end";
        EXPECT_TRUE(Near(screen.Pixel(translucent.x, translucent.y), Rgb{50, 25, 13})) << "half-transparent half at opacity 128";
        ASSERT_TRUE(can.Exit());
    }
}

TEST_F(StoredSettings, AnswerThatKeepsTheChoiceDoesNotRedraw) {
    // Every drawing reads the picture file afresh, so a needless redraw would show the file's new colour.
    const std::string empty = Picture("empty.png", 0xFF3080C0u, 0xFF3080C0u);
    const std::string full = Picture("full.png", 0xFFC08030u, 0xFFC08030u);
    profile.SetString("Status", "Empty", empty);
    profile.SetString("Status", "Full", full);
    profile.SetInt("Status", "Interval", 100);
    ASSERT_TRUE(TrashFile(folder.WriteFile("first.txt")));
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    ASSERT_TRUE(can.WaitForWindow());
    const POINT p{kLeft + 32, kTop + 32};
    ASSERT_TRUE(ShowsWithin(screen, p, Rgb{0xC0, 0x80, 0x30}, 2000)) << "the full can shows";

    Picture("full.png", 0xFF20C020u, 0xFF20C020u);
    // The bin changes but stays full: the can hears of it and keeps its picture as it is.
    ASSERT_TRUE(TrashFile(folder.WriteFile("second.txt")));
    PumpMessages(1500);
    EXPECT_TRUE(Near(screen.Pixel(p.x, p.y), Rgb{0xC0, 0x80, 0x30})) << "redrawn although the choice stood";

    // The control: when the choice changes, the can draws, and draws the file as it is now.
    ASSERT_TRUE(EmptyTrash());
    EXPECT_TRUE(ShowsWithin(screen, p, Rgb{0x30, 0x80, 0xC0}, 3000)) << "the empty can shows";
}

// The system may end the process as soon as the can has handled the end of the session: the can
// goes at once, without a fade nobody would see, and only when the session really ends.
TEST_F(StoredSettings, OnlyASessionThatEndsTakesTheCanAwayAndAtOnce) {
    const std::string picture = Picture("can.png", 0xFFC08030u, 0xFFC08030u);
    profile.SetString("Status", "Empty", picture);
    profile.SetString("Status", "Full", picture);
    profile.SetInt("Status", "Effect", 1);
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    const POINT p{kLeft + 32, kTop + 32};
    const Rgb full{0xC0, 0x80, 0x30};
    ASSERT_TRUE(ShowsWithin(screen, p, full, 3000));

    // Log-off cancelled: the can stays as it is.
    SendMessageA(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    PumpMessages(300);
    EXPECT_TRUE(Near(screen.Pixel(p.x, p.y), full)) << "faded although the session goes on";
    EXPECT_TRUE(IsWindowVisible(window));
    // Log-off goes ahead: once the message is handled the can is off the screen.
    SendMessageA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_FALSE(IsWindowVisible(window)) << "still showing, as a fade would, when the session may end";
    EXPECT_TRUE(can.WaitForExit());
}
