// The window-level keeper on a window of the test's own: the move to the bottom and its two
// guards, and the desktop's view that comes and goes.
#include "body/WindowLevelKeeper.h"
#include "res/resource.h"
#include "support/StandInDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Window procedures carry no context of their own: the keeper of the test's window is kept here.
CWindowLevelKeeper* keeper = nullptr;

LRESULT CALLBACK KeptWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (keeper && message == WM_WINDOWPOSCHANGING) keeper->OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
    if (keeper && message == WM_WINDOWPOSCHANGED)
        keeper->OnWindowPosChanged(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
    return DefWindowProcA(window, message, wParam, lParam);
}

// Takes every move to the bottom posted to the window; returns how many there were.
int TakeMovesToBottom(HWND window) {
    int moves = 0;
    MSG message;
    while (PeekMessageA(&message, window, WM_MOVETOBOTTOM, WM_MOVETOBOTTOM, PM_REMOVE)) ++moves;
    return moves;
}

const WINDOWPOS kZOrderChange{};

class WindowLevelKeeper : public testing::Test {
protected:
    WindowLevelKeeper() {
        keeper = &kept;
        other = CreateTestWindow("PailwickOtherWindow", "other", WS_POPUP | WS_VISIBLE, nullptr);
        window = CreateTestWindow("PailwickKeptWindow", "kept", WS_POPUP | WS_VISIBLE, nullptr, KeptWindow);
        TakeMovesToBottom(window);
    }
    ~WindowLevelKeeper() override {
        keeper = nullptr;
        DestroyWindow(window);
        DestroyWindow(other);
    }

    WindowLevel level = WindowLevel::Bottom;
    CWindowLevelKeeper kept{level};
    HWND other = nullptr;
    HWND window = nullptr;
};

}  // namespace

TEST_F(WindowLevelKeeper, OneMoveIsPostedAtATimeAndTheMovesOwnChangeAsksForNone) {
    ASSERT_TRUE(window);
    for (int i = 0; i < 3; ++i) kept.OnWindowPosChanged(window, kZOrderChange);
    kept.OnActivate(window, WA_ACTIVE);
    EXPECT_EQ(TakeMovesToBottom(window), 1);

    kept.OnMoveToBottom(window);
    EXPECT_EQ(GetWindow(window, GW_HWNDNEXT), nullptr) << "at the bottom of the z-order";
    EXPECT_EQ(TakeMovesToBottom(window), 0) << "the move's own position change";

    // Once the posted move has come, the next change asks again, and until that one comes, no other.
    kept.OnWindowPosChanged(window, kZOrderChange);
    EXPECT_EQ(TakeMovesToBottom(window), 1);
    kept.OnActivate(window, WA_ACTIVE);
    EXPECT_EQ(TakeMovesToBottom(window), 0) << "the last one is not answered yet";

    // Neither a deactivation nor a change that leaves the z-order asks at all.
    kept.OnMoveToBottom(window);
    kept.OnActivate(window, WA_INACTIVE);
    kept.OnWindowPosChanged(window, WINDOWPOS{nullptr, nullptr, 0, 0, 0, 0, SWP_NOZORDER});
    EXPECT_EQ(TakeMovesToBottom(window), 0);
}

TEST_F(WindowLevelKeeper, OnlyTheBottomLevelMovesTheWindow) {
    const struct { int level; HWND insertAfter; int moves; } cases[] = {
        {0, HWND_BOTTOM, 1}, {1, HWND_TOP, 0}, {2, HWND_TOP, 0},
    };
    for (const auto& c : cases) {
        level = WindowLevel(c.level);
        WINDOWPOS position{window, HWND_TOP, 0, 0, 0, 0, 0};
        kept.OnWindowPosChanging(position);
        EXPECT_EQ(position.hwndInsertAfter, c.insertAfter) << c.level;
        kept.OnWindowPosChanged(window, kZOrderChange);
        kept.OnActivate(window, WA_CLICKACTIVE);
        kept.OnMoveToBottom(window);
        EXPECT_EQ(TakeMovesToBottom(window), c.moves) << c.level;
    }
}

// While the desktop shell window has lost its view the window stays on top; when the view
// comes back it goes to the bottom again.
TEST_F(WindowLevelKeeper, FollowsTheDesktopsViewOnTheBottomLevelOnly) {
    StandInDesktop desktop;
    EXPECT_FALSE(kept.DesktopViewChanged()) << "the view stands, as assumed from the start";

    desktop.DetachView();
    EXPECT_TRUE(kept.DesktopViewChanged());
    EXPECT_FALSE(kept.DesktopViewChanged()) << "no change since the last look";
    EXPECT_FALSE(kept.KeepsAtBottom());
    kept.FollowDesktop(window);
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    kept.OnWindowPosChanged(window, kZOrderChange);
    EXPECT_EQ(TakeMovesToBottom(window), 0) << "on top while detached";

    desktop.AttachView();
    EXPECT_TRUE(kept.DesktopViewChanged());
    EXPECT_TRUE(kept.KeepsAtBottom());
    kept.FollowDesktop(window);
    EXPECT_EQ(TakeMovesToBottom(window), 1);

    level = WindowLevel::Normal;
    desktop.DetachView();
    EXPECT_FALSE(kept.DesktopViewChanged()) << "other levels ignore the desktop";
    EXPECT_TRUE(kept.KeepsAtBottom() == false);
}

// Explorer restarts: its old desktop goes, a new one comes with its view, made after the window
// and so above it. The announcement of the new taskbar sends the window to the bottom again and
// the watch takes its view from the new desktop.
TEST_F(WindowLevelKeeper, ANewDesktopWindowIsFollowedOnTheBottomLevel) {
    auto old = std::make_unique<StandInDesktop>();
    old->DetachView();
    ASSERT_TRUE(kept.DesktopViewChanged());
    kept.FollowDesktop(window);
    ASSERT_FALSE(kept.KeepsAtBottom());
    old.reset();

    StandInDesktop fresh;
    TakeMovesToBottom(window);
    kept.OnDesktopMadeAnew(window);
    EXPECT_TRUE(kept.KeepsAtBottom()) << "the new desktop has its view";
    EXPECT_EQ(TakeMovesToBottom(window), 1);
    EXPECT_FALSE(kept.DesktopViewChanged()) << "the new desktop's view is already taken";
    kept.OnMoveToBottom(window);
    EXPECT_EQ(GetWindow(window, GW_HWNDNEXT), nullptr) << "at the bottom of the z-order";
    ASSERT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) << "the bottom is not topmost";

    // Other levels stay where they are.
    level = WindowLevel::Normal;
    kept.OnDesktopMadeAnew(window);
    EXPECT_EQ(TakeMovesToBottom(window), 0);
    EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) << "level 1 is not made topmost";
}

// Called forward by its shortcut, the window on the bottom level stands above the others, its own
// position changes asking for no move to the bottom, until it is released.
TEST_F(WindowLevelKeeper, HeldForwardItStaysAboveUntilReleased) {
    kept.OnMoveToBottom(window);
    ASSERT_EQ(GetWindow(window, GW_HWNDNEXT), nullptr);
    kept.HoldForward(window);
    EXPECT_FALSE(kept.KeepsAtBottom());
    bool aboveTheOther = false;
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        aboveTheOther = aboveTheOther || below == other;
    EXPECT_TRUE(aboveTheOther) << "above the other window";
    kept.OnWindowPosChanged(window, kZOrderChange);
    kept.OnActivate(window, WA_ACTIVE);
    EXPECT_EQ(TakeMovesToBottom(window), 0) << "held forward";

    kept.Release(window);
    EXPECT_TRUE(kept.KeepsAtBottom());
    EXPECT_EQ(TakeMovesToBottom(window), 1);
    kept.Release(window);
    EXPECT_EQ(TakeMovesToBottom(window), 0) << "released once";
}
