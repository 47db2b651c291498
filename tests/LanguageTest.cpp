// The interface text table and the language files that replace its texts, on real files.
#include "lang/LanguageFiles.h"
#include "lang/LanguageTable.h"
#include "support/BuildFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Texts = std::map<LanguageText, std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> Sorted(const CStringList& list) {
    std::vector<std::string> items(list.begin(), list.end());
    std::sort(items.begin(), items.end());
    return items;
}

std::string Listed(const CLanguageTable& table) {
    std::string names;
    for (const std::string& name : table.Languages()) names += "[" + name + "]";
    return names;
}

// A language folder below a folder of its own.
struct LanguageFolder {
    TempFolder base;
    void Write(const std::string& name, const std::string& content) const { base.WriteFile("language\\" + name, content); }
};

// Every entry of the table given a text that names its language, section and key.
std::string FullFile(const std::string& language) {
    std::string file = "[Language]\nlanguage=" + language + "\n";
    std::string section;
    for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
        const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
        // The profile functions read only the first section of a name.
        if (section != entry.section) file += "[" + (section = entry.section) + "]\n";
        file += std::string(entry.key) + "=" + language + " " + entry.section + entry.key + "\n";
    }
    return file;
}

}  // namespace

TEST(LanguageTable, EntriesAreMenu001To014ThenDialog001To022) {
    const CLanguageTable table;
    for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
        const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
        const bool menu = i < 14;
        char key[8];
        std::snprintf(key, sizeof key, "%03d", menu ? i + 1 : i - 13);
        EXPECT_STREQ(entry.section, menu ? "Menu" : "Dialog") << i;
        EXPECT_STREQ(entry.key, key) << i;
        EXPECT_EQ(table.Text(LanguageText(i)), entry.builtIn) << "a new table holds the built-in texts";
    }
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), "Open(&O)");
    EXPECT_EQ(table.Text(LanguageText::DialogUnused006), "");
    EXPECT_EQ(table.Text(LanguageText::DialogHideStandardIcon), "A standard garbage box is non-displayed. (for XP/Vista)");
    EXPECT_EQ(table.Languages().GetCount(), 0);
}

TEST(LanguageFiles, FoundByCaseSensitiveLngAnywhereInTheName) {
    LanguageFolder folder;
    for (const char* name : {"english.LNG", "x.lng.bak", "lng.lng", "notes.txt", "dir.lng\\inner.lng"})
        folder.Write(name, "[Language]\nlanguage=x\n");
    CStringList names;
    FindLanguageFiles(folder.base / "language\\*", names);
    // The folder dir.lng is collected too: it then has no display name and drops out.
    EXPECT_EQ(Sorted(names), (std::vector<std::string>{"dir.lng", "lng.lng", "x.lng.bak"}));

    CStringList untouched;
    untouched.AddTail("kept");
    FindLanguageFiles(folder.base / "missing\\*", untouched);
    EXPECT_EQ(Sorted(untouched), std::vector<std::string>{"kept"});
}

TEST(LanguageFiles, ProfileTextKeepsDefaultsEmptiesAndCutsAt259Bytes) {
    TempFolder folder;
    const std::string longValue(300, 'v');
    const std::string path = folder.WriteFile("a.lng", "[Menu]\nempty=\nquoted=  \"  spaced  \"  \nlong=" + longValue + "\n");
    const struct { const char* section; const char* key; std::string expected; } cases[] = {
        {"Menu", "missing", "default"},
        {"Nowhere", "empty", "default"},
        {"Menu", "empty", ""},
        {"MENU", "EMPTY", ""},
        {"Menu", "quoted", "  spaced  "},
        {"Menu", "long", longValue.substr(0, 259)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadProfileText(path, c.section, c.key, "default"), c.expected) << c.section << " " << c.key;
    EXPECT_EQ(ReadProfileText(folder / "none.lng", "Menu", "empty", "default"), "default");
}

// Each case: the files of a language folder, the names loaded one after the other, what the list
// then holds (sorted, since the file system decides the order) and texts the table then has.
TEST(LanguageTable, ListsAndLoadsFromTheLanguageFolder) {
    const std::string cut(300, 'c');
    const struct {
        const char* what;
        Files files;
        std::vector<std::string> loads;
        std::vector<std::string> listed;
        Texts texts;
    } cases[] = {
        {"no language folder", {}, {"english"}, {}, {{LanguageText::MenuOpen, "Open(&O)"}}},
        {"only names containing .lng, case-sensitive",
         {{"english.LNG", "[Language]\nlanguage=Upper\n[Menu]\n001=upper\n"},
          {"x.lng.bak", "[Language]\nlanguage=Backup\n[Menu]\n001=backup\n"},
          {"lng.lng", "[Language]\nlanguage=Plain\n[Menu]\n001=plain\n"}},
         {"Upper"}, {"Backup", "Plain"}, {{LanguageText::MenuOpen, "Open(&O)"}}},
        {"no display name: neither listed nor loaded",
         {{"empty.lng", "[Language]\nlanguage=\n[Menu]\n001=from empty\n"},
          {"missing.lng", "[Menu]\n001=from missing\n"}},
         {""}, {}, {{LanguageText::MenuOpen, "Open(&O)"}}},
        {"names match regardless of case",
         {{"ja.lng", "[Language]\nlanguage=japanese\n[Menu]\n001=hiraku\n"}},
         {"JAPANESE"}, {"japanese"}, {{LanguageText::MenuOpen, "hiraku"}, {LanguageText::MenuExplore, "Explorer(&X)"}}},
        {"no match changes nothing",
         {{"ja.lng", "[Language]\nlanguage=japanese\n[Menu]\n001=hiraku\n"}},
         {"japanese", "german"}, {"japanese"}, {{LanguageText::MenuOpen, "hiraku"}}},
        {"a missing key gives the built-in text, not the last language's",
         {{"a.lng", FullFile("A")}, {"b.lng", "[Language]\nlanguage=B\n[Menu]\n001=b open\n"}},
         {"A", "B"}, {"A", "B"},
         {{LanguageText::MenuOpen, "b open"}, {LanguageText::MenuExplore, "Explorer(&X)"},
          {LanguageText::DialogOnTop, "On Top"}, {LanguageText::DialogUnused006, ""}}},
        {"Menu 009 missing gives the empty string",
         {{"a.lng", "[Language]\nlanguage=A\n"}}, {"A"}, {"A"},
         {{LanguageText::MenuAlwaysOnTop, ""}, {LanguageText::MenuAbout, "About(&A)"}}},
        {"empty values stay empty",
         {{"a.lng", "[Language]\nlanguage=A\n[Menu]\n006=\n[Dialog]\n019=\n"}}, {"A"}, {"A"},
         {{LanguageText::MenuEdit, ""}, {LanguageText::DialogOnBottom, ""}, {LanguageText::DialogNormal, "Normal"}}},
        {"a 300-byte value is cut to 259 bytes",
         {{"a.lng", "[Language]\nlanguage=A\n[Dialog]\n001=" + cut + "\n"}}, {"A"}, {"A"},
         {{LanguageText::DialogCaption, cut.substr(0, 259)}}},
        {"duplicate display names are all listed",
         {{"a.lng", "[Language]\nlanguage=Same\n"}, {"b.lng", "[Language]\nlanguage=Same\n"}},
         {}, {"Same", "Same"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LanguageFolder folder;
        for (const auto& file : c.files) folder.Write(file.first, file.second);
        CLanguageTable table;
        for (const std::string& name : c.loads) table.LoadLanguage(name, folder.base.path());
        table.ListLanguages(folder.base.path());
        EXPECT_EQ(Sorted(table.Languages()), c.listed);
        for (const auto& text : c.texts) EXPECT_EQ(table.Text(text.first), text.second) << int(text.first);
    }
}

TEST(LanguageTable, SwitchingFilesReplacesEveryEntry) {
    LanguageFolder folder;
    folder.Write("first.lng", FullFile("First"));
    folder.Write("second.lng", FullFile("Second"));
    CLanguageTable table;
    table.LoadLanguage("first", folder.base.path());
    table.LoadLanguage("second", folder.base.path());
    for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
        const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
        EXPECT_EQ(table.Text(LanguageText(i)), std::string("Second ") + entry.section + entry.key);
    }
}

TEST(LanguageTable, NamesDifferingInCaseAreBothListedAndTheFirstFileLoads) {
    LanguageFolder folder;
    folder.Write("one.lng", "[Language]\nlanguage=English\n[Menu]\n001=from one\n");
    folder.Write("two.lng", "[Language]\nlanguage=ENGLISH\n[Menu]\n001=from two\n");
    CStringList files;
    FindLanguageFiles(folder.base / "language\\*", files);
    ASSERT_EQ(files.GetCount(), 2);
    const bool oneFirst = files.GetAt(0) == "one.lng";

    CLanguageTable table;
    table.ListLanguages(folder.base.path());
    EXPECT_EQ(Listed(table), oneFirst ? "[English][ENGLISH]" : "[ENGLISH][English]") << "in enumeration order";
    for (const char* name : {"english", "ENGLISH", "English"}) {
        for (const std::string& listed : table.Languages()) EXPECT_TRUE(SameLanguageName(listed, name));
        table.LoadLanguage(name, folder.base.path());
        EXPECT_EQ(table.Text(LanguageText::MenuOpen), oneFirst ? "from one" : "from two") << name;
    }
    EXPECT_FALSE(SameLanguageName("English", "Englis"));
}

// The files that ship set every entry; the English one to the built-in texts.
TEST(LanguageTable, ShippedFilesCarryEveryKey) {
    CLanguageTable table;
    table.ListLanguages(BuildFolder());
    EXPECT_EQ(Sorted(table.Languages()), (std::vector<std::string>{"english", "japanese"}));
    for (const char* file : {"english.lng", "japanese.lng"}) {
        const std::string path = BuildFolder() + "\\language\\" + file;
        for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
            const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
            const std::string text = ReadProfileText(path, entry.section, entry.key, "<missing>");
            EXPECT_NE(text, "<missing>") << file << " " << entry.section << " " << entry.key;
            if (std::string(file) == "english.lng") {
                EXPECT_EQ(text, entry.builtIn) << entry.section << " " << entry.key;
            }
        }
    }
}
