// Language files under code page 932, the system's own code page on a Japanese Windows.
#include "framework/Text.h"
#include "lang/LanguageFile.h"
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

// A file that names no code page is read in the system's, as it always was; names keep their
// double-byte characters whole when compared.
TEST(JapaneseCodePage, FilesWithoutACodePageReadInTheSystemsOne) {
    ASSERT_EQ(GetACP(), 932u) << "the test must run under a Japanese locale";
    EXPECT_FALSE(SameIgnoringCase(Widen(kKatakanaDi), Widen(kKatakanaA)));
    EXPECT_TRUE(SameIgnoringCase(Widen(std::string(kKatakanaDi) + "go"), Widen(std::string(kKatakanaDi) + "GO")));

    TempFolder folder;
    folder.WriteFile("language\\a.lng", std::string("[Language]\nlanguage=") + kKatakanaA + "\n[Menu]\n001=" +
                                            kKatakanaA + "\n");
    CLanguageTable table;
    table.LoadLanguage(Widen(kKatakanaDi), Widen(folder.path()));
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), L"&Open");
    table.LoadLanguage(Widen(kKatakanaA), Widen(folder.path()));
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), L"\u30A2") << "read in the ANSI code page";
    EXPECT_EQ(Narrow(table.Languages().at(0).name), kKatakanaA) << "the setting it is stored as";
}
