// The application's registry profile against values an 8-bit program stored: read back unchanged.
#include "framework/Text.h"
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

namespace {
constexpr char kAppName[] = "PailwickProfileTest";
}

// Stored through the registry's 8-bit calls in the ANSI code page (1252 here), as earlier copies
// of the program and hand-made .reg files store them; read through the UTF-16 calls they are the
// same text, and what the UTF-16 calls write reads back the same through the 8-bit ones.
TEST(WinAppProfile, EightBitValuesReadBackUnchanged) {
    ASSERT_EQ(GetACP(), 1252u) << "the test must run on a Western system";
    CWinApp app{kAppName};
    app.SetRegistryKey(PAILWICK_COMPANY);
    const Profile profile{kAppName};
    const struct { const char* entry; std::string stored; std::wstring wide; } cases[] = {
        {"Label", "%F Datei(en) \xB7 %S", L"%F Datei(en) \u00B7 %S"},
        {"FontName", "Tahoma", L"Tahoma"},
        {"Empty", "C:\\Programme\\M\xFCll\\leer.png", L"C:\\Programme\\M\u00FCll\\leer.png"},
        {"Language", "fran\xE7" "ais", L"fran\u00E7ais"},
        {"Signs", "\x80 \x9C", L"\u20AC \u0153"},
        {"Nothing", "", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        profile.SetString("Status", c.entry, c.stored);
        EXPECT_EQ(app.GetProfileString("Status", c.entry, L"default"), c.wide);
        ASSERT_TRUE(app.WriteProfileString("Status", c.entry, c.wide + L"!"));
        EXPECT_EQ(profile.String("Status", c.entry), c.stored + "!") << "as an 8-bit reader reads it";
    }
    EXPECT_EQ(app.GetProfileString("Status", "Missing", L"default"), L"default");
}
