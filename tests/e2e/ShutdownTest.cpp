// Ending the program: Exit at any moment of the start-up fade, and the end of the session, cancelled or not.
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

#include <optional>

TEST(Shutdown, ExitDuringTheStartupFadeNeverCrashes) {
    Profile profile("Pailwick");
    constexpr int kRuns = 12;
    for (int run = 0; run < kRuns; ++run) {
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        ASSERT_TRUE(can.WaitForWindow()) << "run " << run;
        // Spread over the fade's 180 ms, so that Exit meets it at every stage: between steps, with
        // a step posted and not yet drawn, and while one is drawn.
        Sleep(DWORD(run * 15));
        ASSERT_TRUE(can.Exit()) << "run " << run;
        EXPECT_EQ(can.ExitCode(), 0u) << "run " << run;
        EXPECT_EQ(profile.Int("Status", "Size"), 128u) << "run " << run << ": the settings are saved at the end";
        profile.Clear();
    }
}

TEST(Shutdown, ACancelledEndOfSessionLeavesTheCanAndARealOneSavesAndEndsIt) {
    Profile profile("Pailwick");
    // Without the start-up fade: the move below is made to a can at rest, not between the fade's
    // steps.
    profile.SetInt("Status", "Effect", 0);
    PailwickProcess can;
    HWND window = can.StartAndWaitForWindow();
    ASSERT_TRUE(window);
    // As if the user had dragged the can there before logging off.
    SetWindowPos(window, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(profile.Int("Position", "left"), std::nullopt) << "nothing is saved before the session ends";

    // Sent as the system sends it: the can is done with it when the call returns. Another
    // program cancelled the log-off: the can is still there and answers, and has saved nothing.
    SendMessageA(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    EXPECT_TRUE(can.IsRunning());
    DWORD_PTR answer = 0;
    EXPECT_TRUE(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
    EXPECT_EQ(profile.Int("Position", "left"), std::nullopt);

    SendMessageA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(profile.Int("Position", "left"), 200u) << "the end of the session saves the settings before it returns";
    EXPECT_EQ(profile.Int("Position", "top"), 150u);
    EXPECT_EQ(profile.String("Status", "Language"), "english");
    EXPECT_TRUE(can.WaitForExit()) << "and ends the program";
    EXPECT_EQ(can.ExitCode(), 0u);
}
