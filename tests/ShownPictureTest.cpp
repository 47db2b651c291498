// The picture the can shows as it draws it: a drawing that changes the window's extent followed by
// the question whether the can can still be reached.
#include "body/ShownPicture.h"
#include "framework/Text.h"
#include "res/resource.h"
#include "support/Pixels.h"
#include "support/StandInDesktop.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// These tests drive CShownPicture first through its choice of a path and then through drawing on a
// real window. Choose picks the path from the settings and the state of the bin and tells whether
// it changed; Measure and Draw then work on the chosen picture. Draw's questions arrive as
// messages in the window's queue, and this helper removes them as it counts, so each call sees
// only those added since the last.
int TakeReachabilityQuestions(HWND window) {
    int questions = 0;
    MSG message;
    while (PeekMessageA(&message, window, WM_KEEPREACHABLE, WM_KEEPREACHABLE, PM_REMOVE)) ++questions;
    return questions;
}

}  // namespace

TEST(ShownPicture, ADrawingThatChangesTheExtentAsksWhetherTheCanCanStillBeReached) {
    TempFolder folder;
    ASSERT_TRUE(WritePng(folder / "can.png", 32, 32, [](int, int) { return 0xFF00FF00u; }));
    DialogSettings settings;
    settings.emptyPicture = Widen(folder / "can.png");
    CShownPicture picture;
    ASSERT_TRUE(picture.Choose(settings, true));
    picture.Measure();
    HWND window = CreateTestWindow("PailwickShownPicture", "can", WS_POPUP, nullptr);
    ASSERT_TRUE(window);
    // Windows blends a window with an opacity only if it has the layered style, so it is set
    // before the first Draw.
    SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_LAYERED);

    // Only a new extent raises a question: going from 64 to 96 gives one, while a changed opacity
    // at the same extent gives none.
    const struct { int pixels; BYTE opacity; int questions; } drawings[] = {
        {64, 255, 1}, {64, 100, 0}, {96, 100, 1}, {96, 255, 0},
    };
    for (const auto& d : drawings) {
        picture.Draw(window, d.pixels, d.opacity);
        EXPECT_EQ(TakeReachabilityQuestions(window), d.questions) << d.pixels << " at " << int(d.opacity);
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    // The window keeps the extent of the last drawing.
    EXPECT_EQ(rect.right - rect.left, 96);
    DestroyWindow(window);
}
