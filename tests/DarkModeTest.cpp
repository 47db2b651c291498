// The dark app mode: when the menus' mode is set and when a title bar turns dark, with the
// system's calls recorded.
#include "framework/DarkMode.h"
#include "support/FixedPreferences.h"
#include "support/RecordedDarkMode.h"

#include <gtest/gtest.h>

using Calls = std::vector<std::string>;

TEST(DarkMode, MenusFollowTheAppModeOnceForEachChangeAndAgainAfterAnAnnouncedColourSet) {
    FixedPreferences preferences;
    RecordedDarkMode recorded;
    CMenuDarkness menus(preferences, recorded);
    const struct { const char* what; bool dark; const wchar_t* announced; Calls calls; } steps[] = {
        {"the first menu in the light mode sets it", false, nullptr, {"menus light"}},
        {"a second one leaves it", false, nullptr, {}},
        {"the mode turned dark", true, nullptr, {"menus dark"}},
        {"another area's change leaves it", true, L"Policy", {}},
        {"a change without an area leaves it", true, nullptr, {}},
        {"the colour set announced: set again", true, L"ImmersiveColorSet", {"menus dark"}},
        {"and light again", false, nullptr, {"menus light"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        recorded.calls.clear();
        preferences.dark = step.dark;
        menus.OnSettingChange(step.announced);
        menus.BeforeMenu();
        EXPECT_EQ(recorded.calls, step.calls);
    }
}

TEST(DarkMode, OnlyTheDarkModeDarkensATitleBar) {
    FixedPreferences preferences;
    RecordedDarkMode recorded;
    const HWND window = reinterpret_cast<HWND>(0x1234);
    FollowAppModeInTitleBar(window, preferences, recorded);
    EXPECT_EQ(recorded.calls, Calls{});
    preferences.dark = true;
    FollowAppModeInTitleBar(window, preferences, recorded);
    EXPECT_EQ(recorded.calls, Calls{"title bar dark"});
}
