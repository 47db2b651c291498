// The program for a user whose Windows speaks German.
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

// A fresh profile takes the language file that serves the user's interface language.
TEST(GermanSystem, FreshProfileChoosesGerman) {
    // Wine takes the user's language from the locale this whole process started under.
    ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_GERMAN) << "the test must run under a German locale";
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    ASSERT_TRUE(can.WaitForWindow());
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.String("Status", "Language"), "german");
}
