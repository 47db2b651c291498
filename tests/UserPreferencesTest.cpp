// The user's preferences: when the fades give way, and what the system answers for each
// preference under Wine, with the values Wine keeps set for real.
#include "framework/UserPreferences.h"
#include "support/FixedPreferences.h"

#include <gtest/gtest.h>

TEST(UserPreferences, FadesOnlyWithTheEffectAnimationsOnAndALocalSession) {
    const struct { bool effect, animation, remote, fades; } cases[] = {
        {true, true, false, true},   {false, true, false, false}, {true, false, false, false},
        {true, true, true, false},   {true, false, true, false},  {false, false, true, false},
    };
    for (const auto& c : cases) {
        FixedPreferences preferences;
        preferences.animation = c.animation;
        preferences.remote = c.remote;
        // The look has no say in the motion.
        preferences.highContrast = preferences.dark = true;
        EXPECT_EQ(FadesWanted(c.effect, preferences), c.fades) << c.effect << c.animation << c.remote;
    }
}
