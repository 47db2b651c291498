// The interface text table and the language files that replace its texts, on real files, on this
// Western system (ANSI code page 1252).
#include "framework/Handles.h"
#include "framework/Text.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageFiles.h"
#include "lang/LanguageTable.h"
#include "render/LabelText.h"
#include "support/BuildFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

using Texts = std::map<LanguageText, std::wstring>;
using Files = std::vector<std::pair<std::string, std::string>>;

// Checks how language files are found, decoded, listed and loaded, mostly with small files that
// each test writes into a temporary folder. The helpers write below a "language" subfolder, while
// the table is handed the folder above it and goes down by itself. FindLanguageFiles,
// DecodeLanguageFile and CLanguageFile are tested on their own first, then through ListLanguages,
// LoadLanguage and Text of CLanguageTable. The file system decides the enumeration order, so
// results are sorted before comparing, except where the order itself is tested. The last test
// reads the language files of the build folder instead.
std::vector<std::wstring> Sorted(std::vector<std::wstring> items) {
    std::sort(items.begin(), items.end());
    return items;
}

// Each listed language as "name", or "name (shown)" where the list shows another name.
std::vector<std::wstring> Sorted(const std::vector<LanguageChoice>& choices) {
    std::vector<std::wstring> items;
    for (const LanguageChoice& choice : choices)
        items.push_back(choice.shown == choice.name ? choice.name : choice.name + L" (" + choice.shown + L")");
    return Sorted(items);
}

// Keeps the order of the enumeration; a caller that compares with a fixed list has to sort the
// result.
std::vector<std::wstring> Names(const std::vector<LanguageFileStamp>& files) {
    std::vector<std::wstring> names;
    for (const LanguageFileStamp& file : files) names.push_back(file.name);
    return names;
}

// Joins the names in list order, each in brackets, so that one comparison checks order, number and
// spelling: Alpha before Beta gives "[Alpha][Beta]". It takes the name that chooses a language,
// not the one shown.
std::wstring Listed(const CLanguageTable& table) {
    std::wstring names;
    for (const LanguageChoice& choice : table.Languages()) names += L"[" + choice.name + L"]";
    return names;
}

// A language folder below a folder of its own.
struct LanguageFolder {
    // Only Write brings the "language" subfolder into being, so a case without files tests a
    // folder that has none.
    TempFolder base;
    std::wstring Base() const { return Widen(base.path()); }
    // The name may hold a subfolder of its own, as "dir.lng\\inner.lng" does. The returned path is
    // the full one, ready for SetWriteTime and DeleteFileA.
    std::string Write(const std::string& name, const std::string& content) const {
        return base.WriteFile("language\\" + name, content);
    }
};

FILETIME HoursAgo(int hours) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // FILETIME is two 32-bit halves and has no arithmetic; the union joins them into one 64-bit
    // number, and the return splits it again.
    ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
    // File times count steps of 100 nanoseconds, 10,000,000 to a second. The cast comes first so
    // that the whole product is 64-bit: one hour is already 36,000,000,000 steps, more than an int
    // holds.
    time.QuadPart -= ULONGLONG(hours) * 3600 * 10000000;
    return FILETIME{time.LowPart, time.HighPart};
}

// Returns void because the ASSERT macros need it. A failing one leaves only this helper: the
// failure is recorded, but the calling test runs on.
void SetWriteTime(const std::string& path, const FILETIME& time) {
    // The right to write attributes is enough for SetFileTime. OPEN_EXISTING makes a wrong path
    // fail instead of creating an empty file there.
    FileHandle file(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file);
    // The null pointers leave the creation and last access times as they are; only the last write
    // time changes.
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
}

// Every entry of the table given a text that names its language, section and key.
std::string FullFile(const std::string& language) {
    std::string file = "[Language]\nlanguage=" + language + "\n";
    // The profile functions read only the first section of a name: each section whole, once.
    std::vector<std::string> sections;
    // Collects each section name once, in the order of first appearance. Starting a section
    // whenever the name changes would not do: Menu 015 and 016 stand after the Dialog entries in
    // the table, so a second [Menu] would be written and its keys never read.
    for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
        const std::string section = CLanguageTable::Entry(LanguageText(i)).section;
        if (std::find(sections.begin(), sections.end(), section) == sections.end()) sections.push_back(section);
    }
    for (const std::string& section : sections) {
        file += "[" + section + "]\n";
        for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
            const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
            // The comparison goes through std::string because the section is a plain character
            // pointer, and == on two of those compares addresses. For language "A" the entry Menu
            // 001 becomes the line "001=A Menu001", so each value tells which file and which key
            // it came from.
            if (std::string(entry.section) == section)
                file += std::string(entry.key) + "=" + language + " " + entry.section + entry.key + "\n";
        }
    }
    return file;
}

}  // namespace

// The test is for ".lng" with its dot, in this case only: "lng.lng" passes through its ending,
// "x.lng.bak" through its middle, and "english.LNG" fails. The search does not go into subfolders,
// so inner.lng is not found.
TEST(LanguageFiles, FoundByCaseSensitiveLngAnywhereInTheName) {
    LanguageFolder folder;
    for (const char* name : {"english.LNG", "x.lng.bak", "lng.lng", "notes.txt", "dir.lng\\inner.lng"})
        folder.Write(name, "[Language]\nlanguage=x\n");
    // The folder dir.lng is collected too: it then has no display name and drops out.
    EXPECT_EQ(Sorted(Names(FindLanguageFiles(Widen(folder.base / "language\\*")))),
              (std::vector<std::wstring>{L"dir.lng", L"lng.lng", L"x.lng.bak"}));
    // A folder that does not exist gives an empty list, the same as one without language files.
    EXPECT_TRUE(FindLanguageFiles(Widen(folder.base / "missing\\*")).empty());
}

// Pins down how a value is read. Blanks around key and value go, then one pair of quotes, while
// blanks inside the quotes stay. Section and key match in any case, and a second section of the
// same name is not looked at.
TEST(LanguageFile, ValuesAsTheProfileFunctionsGiveThem) {
    TempFolder folder;
    const std::wstring longValue(300, L'v');
    const std::string path = folder.WriteFile(
        "a.lng", "; a comment\r\n[Menu]\r\nempty=\r\nquoted=  \"  spaced  \"  \r\n  long = " + Narrow(longValue) +
                     "\r\n[Other]\r\nkey=other\r\n[menu]\r\nlater=second section of the name\r\n");
    const CLanguageFile file(Widen(path));
    EXPECT_TRUE(file.IsRead());
    // nullopt and the empty string are different answers: the first means the key or its section
    // is not there, the second that the key stands there with nothing after the equals sign. The
    // long value of 300 characters comes back as its first 259.
    const struct { const char* section; const char* key; std::optional<std::wstring> expected; } cases[] = {
        {"Menu", "missing", std::nullopt},
        {"Nowhere", "empty", std::nullopt},
        {"Menu", "empty", L""},
        {"MENU", "EMPTY", L""},
        {"Menu", "quoted", L"  spaced  "},
        {"Menu", "long", longValue.substr(0, 259)},
        {"other", "KEY", L"other"},
        {"Menu", "later", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(file.Value(c.section, c.key), c.expected) << c.section << " " << c.key;
    // A file that cannot be opened is no error for the caller: IsRead tells of it, and a value
    // asked for is missing, as from a file without the key.
    const CLanguageFile missing(Widen(folder / "none.lng"));
    EXPECT_FALSE(missing.IsRead());
    EXPECT_EQ(missing.Value("Menu", "empty"), std::nullopt);
}

// Each case: the files of a language folder, the names loaded one after the other, what the list
// then holds (sorted, since the file system decides the order) and texts the table then has.
TEST(LanguageTable, ListsAndLoadsFromTheLanguageFolder) {
    // Longer than the 259 characters a value keeps, so that the cut shows in the caption's text.
    const std::string cut(300, 'c');
    // The listed names must be written in the order std::sort gives them, by character code and
    // not by alphabet: "Рус" comes before "日本語". Menu 009 is the entry to watch in the texts: when
    // a loaded file lacks it, it becomes empty, while the other entries tested fall back to their
    // built-in text.
    const struct {
        const char* what;
        Files files;
        std::vector<std::wstring> loads;
        std::vector<std::wstring> listed;
        Texts texts;
    } cases[] = {
        {"no language folder", {}, {L"english"}, {}, {{LanguageText::MenuOpen, L"&Open"}}},
        {"only names containing .lng, case-sensitive",
         {{"english.LNG", "[Language]\nlanguage=Upper\n[Menu]\n001=upper\n"},
          {"x.lng.bak", "[Language]\nlanguage=Backup\n[Menu]\n001=backup\n"},
          {"lng.lng", "[Language]\nlanguage=Plain\n[Menu]\n001=plain\n"}},
         {L"Upper"}, {L"Backup", L"Plain"}, {{LanguageText::MenuOpen, L"&Open"}}},
        {"no display name: neither listed nor loaded",
         {{"empty.lng", "[Language]\nlanguage=\n[Menu]\n001=from empty\n"},
          {"missing.lng", "[Menu]\n001=from missing\n"}},
         {L""}, {}, {{LanguageText::MenuOpen, L"&Open"}}},
        {"names match regardless of case",
         {{"ja.lng", "[Language]\nlanguage=japanese\n[Menu]\n001=hiraku\n"}},
         {L"JAPANESE"}, {L"japanese"}, {{LanguageText::MenuOpen, L"hiraku"}, {LanguageText::MenuExplore, L"E&xplore"}}},
        {"no match changes nothing",
         {{"ja.lng", "[Language]\nlanguage=japanese\n[Menu]\n001=hiraku\n"}},
         {L"japanese", L"german"}, {L"japanese"}, {{LanguageText::MenuOpen, L"hiraku"}}},
        {"a missing key gives the built-in text, not the last language's",
         {{"a.lng", FullFile("A")}, {"b.lng", "[Language]\nlanguage=B\n[Menu]\n001=b open\n"}},
         {L"A", L"B"}, {L"A", L"B"},
         {{LanguageText::MenuOpen, L"b open"}, {LanguageText::MenuExplore, L"E&xplore"},
          {LanguageText::DialogOnTop, L"On top"}, {LanguageText::DialogUnused006, L""}}},
        {"Menu 009 missing or empty gives the empty string",
         {{"a.lng", "[Language]\nlanguage=A\n"}, {"b.lng", "[Language]\nlanguage=B\n[Menu]\n009=\n"}}, {L"A"}, {L"A", L"B"},
         {{LanguageText::MenuAlwaysOnTop, L""}, {LanguageText::MenuAbout, L"&About Pailwick"}}},
        {"empty values keep the built-in texts, after another language too",
         {{"a.lng", FullFile("A")},
          {"b.lng", "[Language]\nlanguage=B\n[Menu]\n006=\n[Dialog]\n019=  \n020=\"\"\n"}}, {L"A", L"B"}, {L"A", L"B"},
         {{LanguageText::MenuEdit, L"&Settings..."}, {LanguageText::DialogOnBottom, L"On bottom"},
          {LanguageText::DialogNormal, L"Normal"}, {LanguageText::MenuOpen, L"&Open"}}},
        {"a 300-byte value is cut to 259 characters",
         {{"a.lng", "[Language]\nlanguage=A\n[Dialog]\n001=" + cut + "\n"}}, {L"A"}, {L"A"},
         {{LanguageText::DialogCaption, Widen(cut.substr(0, 259))}}},
        {"duplicate display names are all listed",
         {{"a.lng", "[Language]\nlanguage=Same\n"}, {"b.lng", "[Language]\nlanguage=Same\n"}},
         {}, {L"Same", L"Same"}, {}},
        {"the list shows a file's Name, its language still chooses it",
         {{"ja.lng", "\xEF\xBB\xBF[Language]\nlanguage=japanese\nName=\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n[Menu]\n001=hiraku\n"}},
         {L"japanese"}, {L"japanese (日本語)"}, {{LanguageText::MenuOpen, L"hiraku"}}},
        {"the shown name chooses nothing",
         {{"ja.lng", "\xEF\xBB\xBF[Language]\nlanguage=japanese\nName=\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n[Menu]\n001=hiraku\n"}},
         {L"日本語"}, {L"japanese (日本語)"}, {{LanguageText::MenuOpen, L"&Open"}}},
        {"names and texts in the code page a file names",
         {{"ja.lng", "[Language]\nlanguage=\x93\xFA\x96\x7B\x8C\xEA\nCodePage=932\n[Menu]\n001=\x8A\x4A\x82\xAD(&O)\n"},
          {"ru.lng", "\xEF\xBB\xBF[Language]\nlanguage=\xD0\xA0\xD1\x83\xD1\x81\n"}},
         {L"日本語"}, {L"Рус", L"日本語"}, {{LanguageText::MenuOpen, L"開く(&O)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and a new table for each case, so that neither files nor texts of one case
        // reach the next.
        LanguageFolder folder;
        for (const auto& file : c.files) folder.Write(file.first, file.second);
        CLanguageTable table;
        // Loading comes before any listing, which shows that LoadLanguage finds its file without
        // ListLanguages having run. With several names, each load works on the texts the one
        // before left: a name without a file keeps them, and a matching one replaces them all.
        for (const std::wstring& name : c.loads) table.LoadLanguage(name, folder.Base());
        table.ListLanguages(folder.Base());
        EXPECT_EQ(Sorted(table.Languages()), c.listed);
        for (const auto& text : c.texts) EXPECT_EQ(table.Text(text.first), text.second) << int(text.first);
    }
}

// A menu opening reads only the files that are new or changed since the last listing: with
// 2,000 files, reading them all made every opening take most of a second.
TEST(LanguageTable, ListingAgainReadsOnlyNewAndChangedFiles) {
    LanguageFolder folder;
    const std::string alpha = folder.Write("a.lng", "[Language]\nlanguage=Alpha\n");
    const std::string beta = folder.Write("b.lng", "[Language]\nlanguage=Beta\n");
    const FILETIME before = HoursAgo(2);
    SetWriteTime(alpha, before);
    SetWriteTime(beta, before);
    CLanguageTable table;
    table.ListLanguages(folder.Base());
    EXPECT_EQ(Sorted(table.Languages()), (std::vector<std::wstring>{L"Alpha", L"Beta"}));

    // Rewritten with the same length and its time put back: to the listing it is the same file.
    folder.Write("a.lng", "[Language]\nlanguage=Gamma\n");
    SetWriteTime(alpha, before);
    table.ListLanguages(folder.Base());
    EXPECT_EQ(Sorted(table.Languages()), (std::vector<std::wstring>{L"Alpha", L"Beta"})) << "read again unchanged";

    const FILETIME later = HoursAgo(1);
    SetWriteTime(alpha, later);
    folder.Write("c.lng", "[Language]\nlanguage=Delta\n");
    ASSERT_TRUE(DeleteFileA(beta.c_str()));
    table.ListLanguages(folder.Base());
    EXPECT_EQ(Sorted(table.Languages()), (std::vector<std::wstring>{L"Delta", L"Gamma"}));

    // Another folder's listing is its own, though it holds a file of the same name and time.
    LanguageFolder other;
    const std::string otherAlpha = other.Write("a.lng", "[Language]\nlanguage=Other\n");
    SetWriteTime(otherAlpha, later);
    table.ListLanguages(other.Base());
    EXPECT_EQ(Listed(table), L"[Other]");

    // Rewritten at another length with its time put back: a changed file, read anew.
    other.Write("a.lng", "[Language]\nlanguage=Other and longer\n");
    SetWriteTime(otherAlpha, later);
    table.ListLanguages(other.Base());
    EXPECT_EQ(Listed(table), L"[Other and longer]");
}

// Both files set every entry, so a text left over from the first load would show as "First ..."
// and name its key. The names are asked for in lower case although the files write them with a
// capital.
TEST(LanguageTable, SwitchingFilesReplacesEveryEntry) {
    LanguageFolder folder;
    folder.Write("first.lng", FullFile("First"));
    folder.Write("second.lng", FullFile("Second"));
    CLanguageTable table;
    table.LoadLanguage(L"first", folder.Base());
    table.LoadLanguage(L"second", folder.Base());
    for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
        const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
        EXPECT_EQ(table.Text(LanguageText(i)), Widen(std::string("Second ") + entry.section + entry.key));
    }
}

TEST(LanguageTable, NamesDifferingInCaseAreBothListedAndTheFirstFileLoads) {
    LanguageFolder folder;
    folder.Write("one.lng", "[Language]\nlanguage=English\n[Menu]\n001=from one\n");
    folder.Write("two.lng", "[Language]\nlanguage=ENGLISH\n[Menu]\n001=from two\n");
    // The order of the two files cannot be set from here, so it is asked for first, and the list
    // and the load are then expected to follow it.
    const std::vector<LanguageFileStamp> files = FindLanguageFiles(Widen(folder.base / "language\\*"));
    // Has to stop the test on failure, since files[0] is read next.
    ASSERT_EQ(files.size(), 2u);
    const bool oneFirst = files[0].name == L"one.lng";

    CLanguageTable table;
    table.ListLanguages(folder.Base());
    EXPECT_EQ(Listed(table), oneFirst ? L"[English][ENGLISH]" : L"[ENGLISH][English]") << "in enumeration order";
    // The spelling gives no preference: "ENGLISH" loads one.lng when that file comes first, though
    // two.lng has exactly this name.
    for (const wchar_t* name : {L"english", L"ENGLISH", L"English"}) {
        for (const LanguageChoice& listed : table.Languages()) EXPECT_TRUE(SameIgnoringCase(listed.name, name));
        table.LoadLanguage(name, folder.Base());
        EXPECT_EQ(table.Text(LanguageText::MenuOpen), oneFirst ? L"from one" : L"from two") << name;
    }
    // The whole name has to match; a beginning of it is not enough.
    EXPECT_FALSE(SameIgnoringCase(L"English", L"Englis"));
    EXPECT_TRUE(SameIgnoringCase(L"Ελληνικά", L"ΕΛΛΗΝΙΚΆ")) << "beyond ASCII";
}

namespace {

// Every section and key a language file holds, as "Section/key", read from its decoded text.
std::vector<std::wstring> KeysOf(const std::wstring& text) {
    std::vector<std::wstring> keys;
    std::wstring section;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == L';') continue;
        if (line[0] == L'[')
            section = line.substr(1, line.find(L']') - 1);
        else
            keys.push_back(section + L"/" + line.substr(0, line.find(L'=')));
    }
    return keys;
}

// Whether the bytes are whole characters of the code page: a byte sequence that is none would
// reach the screen as a replacement character.
bool DecodesStrictly(UINT codePage, const std::string& bytes) {
    return bytes.empty() ||
           MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0) > 0;
}

size_t Occurrences(const std::wstring& text, const std::wstring& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The shipped languages: the file, the name the setting stores, the list's name, the primary
// language of Windows it serves, and how its bytes are written.
const struct ShippedLanguage {
    const char* file;
    const wchar_t* name;
    const wchar_t* shown;
    LANGID language;
    UINT codePage;
    bool byteOrderMark;
} kShipped[] = {
    {"english.lng", L"english", L"English", 0x09, 20127, false},
    {"japanese.lng", L"japanese", L"日本語", 0x11, 932, false},
    {"german.lng", L"german", L"Deutsch", 0x07, CP_UTF8, true},
    {"french.lng", L"french", L"Français", 0x0C, CP_UTF8, true},
    {"spanish.lng", L"spanish", L"Español", 0x0A, CP_UTF8, true},
    {"brazilian.lng", L"brazilian", L"Português (Brasil)", 0x16, CP_UTF8, true},
    {"russian.lng", L"russian", L"Русский", 0x19, CP_UTF8, true},
    {"chinese.lng", L"chinese", L"简体中文", 0x04, CP_UTF8, true},
    {"korean.lng", L"korean", L"한국어", 0x12, CP_UTF8, true},
};

}  // namespace

// Every shipped file sets every entry of the table and no key the table does not know, in bytes
// that decode whole; the English one sets the built-in texts.
TEST(LanguageTable, ShippedFilesCarryEveryKeyAndNoOther) {
    CLanguageTable table;
    table.ListLanguages(Widen(BuildFolder()));
    ASSERT_EQ(table.Languages().size(), std::size(kShipped)) << "a language file ships that this test does not know";
    for (const ShippedLanguage& shipped : kShipped) {
        SCOPED_TRACE(shipped.file);
        const auto listed = std::find_if(table.Languages().begin(), table.Languages().end(),
                                         [&](const LanguageChoice& c) { return c.name == shipped.name; });
        ASSERT_NE(listed, table.Languages().end());
        EXPECT_EQ(listed->shown, shipped.shown);
        EXPECT_EQ(listed->language, shipped.language);

        const std::string bytes = ReadBuildFile(std::string("language\\") + shipped.file);
        const bool marked = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
        EXPECT_EQ(marked, shipped.byteOrderMark);
        EXPECT_TRUE(DecodesStrictly(shipped.codePage, marked ? bytes.substr(3) : bytes));
        const std::wstring text = DecodeLanguageFile(bytes);
        EXPECT_EQ(text.find(L'\uFFFD'), std::wstring::npos) << "a replacement character";

        std::vector<std::wstring> known{L"Language/language", L"Language/Name", L"Language/LangId", L"Language/Font",
                                        L"Language/CodePage"};
        const CLanguageFile file = CLanguageFile::FromText(text);
        for (int i = 0; i < CLanguageTable::kEntryCount; ++i) {
            const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
            known.push_back(Widen(entry.section) + L"/" + Widen(entry.key));
            const std::optional<std::wstring> value = file.Value(entry.section, entry.key);
            ASSERT_TRUE(value) << entry.section << " " << entry.key;
            // Only what English leaves empty may be empty: an empty text would fall back to English.
            EXPECT_EQ(value->empty(), std::string(entry.builtIn).empty()) << entry.section << " " << entry.key;
            if (shipped.language == 0x09) {
                EXPECT_EQ(*value, Widen(entry.builtIn)) << entry.section << " " << entry.key;
            }
        }
        std::vector<std::wstring> keys = KeysOf(text);
        for (const std::wstring& key : keys)
            EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << "unknown key " << Narrow(key);
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a key set twice";

        // What the label and the dialog put into the texts is there once, and nowhere else.
        CLanguageTable loaded;
        loaded.LoadLanguage(shipped.name, Widen(BuildFolder()));
        for (LanguageText label : {LanguageText::LabelItems, LanguageText::LabelOneItem}) {
            EXPECT_EQ(Occurrences(loaded.Text(label), L"%F"), 1u) << int(label);
            EXPECT_EQ(Occurrences(loaded.Text(label), L"%S"), 1u) << int(label);
        }
        EXPECT_EQ(Occurrences(loaded.Text(LanguageText::LabelEmptyBin), L"%"), 0u);
        for (LanguageText value : {LanguageText::DialogSizeValue, LanguageText::DialogOpacityValue})
            EXPECT_EQ(Occurrences(loaded.Text(value), L"%N"), 1u) << int(value);
    }
    EXPECT_EQ(CLanguageFile(Widen(BuildFolder() + "\\language\\japanese.lng")).Value("Language", "CodePage"), L"932");
    // The setting as it is stored today still chooses the file that now shows as 日本語.
    table.LoadLanguage(L"japanese", Widen(BuildFolder()));
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), L"開く(&O)");
}

// A fresh profile takes the language whose file serves the user's interface language, whatever
// its sublanguage; English where no file does.
TEST(LanguageTable, TheUsersLanguageChoosesItsFile) {
    const struct { LANGID language; const wchar_t* name; } cases[] = {
        {0x0407, L"german"},   {0x0807, L"german"},   {0x040C, L"french"},  {0x0C0A, L"spanish"},
        {0x0416, L"brazilian"}, {0x0419, L"russian"}, {0x0804, L"chinese"}, {0x0412, L"korean"},
        {0x0411, L"japanese"}, {0x0409, L"english"},  {0x0809, L"english"}, {0x0436, L"english"},
        {0x0413, L"english"},  {0, L"english"},
    };
    CLanguageTable table;
    for (const auto& c : cases) EXPECT_EQ(table.NameForLanguage(c.language, Widen(BuildFolder())), c.name) << c.language;

    LanguageFolder folder;
    folder.Write("none.lng", "[Language]\nlanguage=none\n");
    folder.Write("primary.lng", "[Language]\nlanguage=dutch\nLangId=19\n");
    EXPECT_EQ(table.NameForLanguage(0x0413, folder.Base()), L"dutch") << "LangId in decimal";
    EXPECT_EQ(table.NameForLanguage(0x0409, folder.Base()), L"english") << "a file without LangId serves none";
}

// The label's text in the shipped languages: a form for one item and one for more where the
// language has them, Russian's count after a word that needs no plural, and an empty bin in words.
TEST(LanguageTable, ShippedLabelsWriteCountsAsTheLanguageDoes) {
    const struct { const wchar_t* language; int32_t items; int64_t bytes; const wchar_t* text; } cases[] = {
        {L"english", 1, 30, L"1 item - 30 bytes"},
        {L"english", 4, 2495612, L"4 items - 2.38 MB"},
        {L"english", 0, 0, L"The Recycle Bin is empty"},
        {L"german", 1, 30, L"1 Element - 30 bytes"},
        {L"german", 2, 30, L"2 Elemente - 30 bytes"},
        {L"russian", 1, 30, L"Элементов: 1 - 30 bytes"},
        {L"russian", 3, 30, L"Элементов: 3 - 30 bytes"},
        {L"russian", 21, 30, L"Элементов: 21 - 30 bytes"},
        {L"russian", 0, 0, L"Корзина пуста"},
        {L"korean", 5, 30, L"항목 5개 - 30 bytes"},
    };
    for (const auto& c : cases) {
        CLanguageTable table;
        table.LoadLanguage(c.language, Widen(BuildFolder()));
        const LabelFormats formats{table.Text(LanguageText::LabelItems), table.Text(LanguageText::LabelOneItem),
                                   table.Text(LanguageText::LabelEmptyBin)};
        EXPECT_EQ(BuildLabelText(FormatForCount(formats, c.items), LabelTotals{c.items, c.bytes}), c.text)
            << Narrow(c.language) << " " << c.items;
    }
}
