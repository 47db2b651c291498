// Language names under code page 932, where a trail byte can look like an ASCII letter.
#include "lang/LanguageFiles.h"
#include "lang/LanguageTable.h"
#include "support/TempFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// In code page 932 "\x83\x41" is katakana A and "\x83\x61" katakana DI: upper-casing byte by
// byte would turn the second into the first.
constexpr char kKatakanaA[] = "\x83\x41";
constexpr char kKatakanaDi[] = "\x83\x61";

}  // namespace

TEST(JapaneseCodePage, LanguageNamesKeepDoubleByteCharactersWhole) {
    ASSERT_EQ(GetACP(), 932u) << "the test must run under a Japanese locale";
    EXPECT_FALSE(SameLanguageName(kKatakanaDi, kKatakanaA));
    EXPECT_TRUE(SameLanguageName(std::string(kKatakanaDi) + "go", std::string(kKatakanaDi) + "GO"));

    TempFolder folder;
    folder.WriteFile("language\\a.lng", std::string("[Language]\nlanguage=") + kKatakanaA + "\n[Menu]\n001=" +
                                            kKatakanaA + "\n");
    CLanguageTable table;
    table.LoadLanguage(kKatakanaDi, folder.path());
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), "Open(&O)");
    table.LoadLanguage(kKatakanaA, folder.path());
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), kKatakanaA) << "read byte for byte in the ANSI code page";
}
