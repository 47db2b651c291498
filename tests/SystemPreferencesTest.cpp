// What the system answers for the user's preferences under Wine: a plain machine's, and the app
// mode and the animation switch as a user sets them.
#include "framework/UserPreferences.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr UINT kSetClientAreaAnimation = 0x1043;  // SPI_SETCLIENTAREAANIMATION

void SetLightTheme(DWORD light) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&light), sizeof light),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void RemoveLightTheme() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueW(key, L"AppsUseLightTheme");
    RegCloseKey(key);
}

}  // namespace

TEST(SystemPreferences, APlainMachineAnimatesLocallyInColourAndLight) {
    const UserPreferences& system = SystemPreferences();
    EXPECT_TRUE(system.ClientAreaAnimation());
    EXPECT_FALSE(system.RemoteSession());
    EXPECT_FALSE(system.HighContrast());
    EXPECT_FALSE(system.DarkAppMode()) << "no app mode stored";
    EXPECT_TRUE(FadesWanted(true, system));
}

TEST(SystemPreferences, TheAppModeIsReadAfreshFromTheUsersProfile) {
    SetLightTheme(0);
    EXPECT_TRUE(SystemPreferences().DarkAppMode());
    SetLightTheme(1);
    EXPECT_FALSE(SystemPreferences().DarkAppMode());
    RemoveLightTheme();
    EXPECT_FALSE(SystemPreferences().DarkAppMode());
}

TEST(SystemPreferences, AnimationsSwitchedOffStopTheFades) {
    ASSERT_TRUE(SystemParametersInfoW(kSetClientAreaAnimation, 0, reinterpret_cast<void*>(FALSE), 0));
    const bool off = SystemPreferences().ClientAreaAnimation();
    const bool fades = FadesWanted(true, SystemPreferences());
    SystemParametersInfoW(kSetClientAreaAnimation, 0, reinterpret_cast<void*>(TRUE), 0);
    EXPECT_FALSE(off);
    EXPECT_FALSE(fades);
    EXPECT_TRUE(SystemPreferences().ClientAreaAnimation()) << "switched on again";
}
