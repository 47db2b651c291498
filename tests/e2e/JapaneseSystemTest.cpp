// The program on a system whose default language is Japanese.
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

TEST(JapaneseSystem, FreshProfileChoosesJapanese) {
    // Wine takes the system language from the locale this whole process started under.
    ASSERT_EQ(GetSystemDefaultLangID(), 0x0411) << "the test must run under a Japanese locale";
    Profile profile("Pailwick");
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    ASSERT_TRUE(can.WaitForWindow());
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.String("Status", "Language"), "japanese");
}
