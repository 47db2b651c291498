// Ending the program: Exit at any moment of the start-up fade, and log-off that is then cancelled.
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

TEST(Shutdown, ExitDuringTheStartupFadeNeverCrashes) {
    Profile profile("Pailwick");
    constexpr int kRuns = 12;
    for (int run = 0; run < kRuns; ++run) {
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        ASSERT_TRUE(can.WaitForWindow()) << "run " << run;
        // Spread over the fade's 180 ms, so that Exit meets it at every stage and its threads
        // at every point of their drawing.
        Sleep(DWORD(run * 15));
        ASSERT_TRUE(can.Exit()) << "run " << run;
        EXPECT_EQ(can.ExitCode(), 0u) << "run " << run;
        EXPECT_EQ(profile.Int("Status", "Size"), 128u) << "run " << run << ": the settings are saved at the end";
        profile.Clear();
    }
}
