// The settings record against the real registry, without a window: defaults, corrections, and
// what a save leaves.
#include "body/Settings.h"
#include "framework/Handles.h"
#include "framework/Text.h"
#include "lang/LanguageTable.h"
#include "render/LabelText.h"
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Each test stores raw registry values through the profile, loads them through ReadCanSettings and
// compares the record's fields with the corrected values. Tests of saving then pass the record to
// WriteCanSettings and look at the raw values again, since a correction made on load is written
// back for some values and not for others. The app and the profile share one name, so what one
// stores the other reads. A load takes its bounds from the machine's screens, so expected values
// are either computed from the same system metrics or fixed by a MachineFacts filled in by hand.
// Label texts and font are settled by a second step, ChooseLabelLanguage, and picture and sound
// files are checked by a third, CorrectMediaPaths, which a test calls where it needs it.
constexpr char kAppName[] = "PailwickSettingsTest";

// GoogleTest builds a new fixture for each test, so the app and profile objects are not carried
// over from one to the next. Within a test the stored values stay between the rounds of a loop: a
// round must overwrite what the last one stored or call profile.Clear().
class Settings : public testing::Test {
protected:
    // Runs after both members are built and before a test's own body, so the key is set before the
    // first load or save.
    Settings() { app.SetRegistryKey(PAILWICK_COMPANY); }

    // Reads the registry anew at each call, so a second call after a save shows what was really
    // stored. The language table is an empty one: label font and texts are then the stored ones or
    // the built-in defaults, whatever language files lie on the machine.
    CanSettings Loaded() const {
        CanSettings settings = ReadCanSettings(app, ThisMachine());
        ChooseLabelLanguage(settings, CLanguageTable());
        return settings;
    }

    // Members are built in this order and destroyed in reverse, so the app outlives the profile.
    CWinApp app{kAppName};
    Profile profile{kAppName};
};

}  // namespace

TEST_F(Settings, FreshProfileGivesEveryDefault) {
    CanSettings b = Loaded();
    EXPECT_EQ(b.recycleFolders.GetCount(), 0);
    EXPECT_EQ(b.askShell, 1);  // Wine reports a version 6 system
    EXPECT_EQ(b.emptyPicture, L"icon\\empty.png");
    EXPECT_EQ(b.fullPicture, L"icon\\full.png");
    EXPECT_EQ(b.playSounds, 1);
    EXPECT_EQ(b.emptySound, L"sound\\Recycle.wav");
    EXPECT_EQ(b.fullSound, L"sound\\Recycle.wav");
    // 128 is the size when none is stored. A stored size out of bounds gives 48 instead, so the
    // two cases can be told apart.
    EXPECT_EQ(b.size, 128);
    EXPECT_EQ(b.interval, 2000);
    EXPECT_EQ(b.alpha, 255);
    EXPECT_EQ(b.windowLevel, WindowLevel::Bottom);
    EXPECT_EQ(b.lockedPosition, 0);
    EXPECT_EQ(b.showTrashInformation, 0);
    EXPECT_EQ(b.maxSize, 256);
    EXPECT_EQ(b.fades, 1);
    EXPECT_EQ(b.label.fontName, L"Tahoma");
    EXPECT_EQ(b.label.formats.items, L"%F items - %S");
    EXPECT_EQ(b.label.formats.oneItem, L"%F item - %S");
    EXPECT_EQ(b.label.formats.emptyBin, L"The Recycle Bin is empty");
    EXPECT_EQ(b.label.fontSize, 18);
    EXPECT_EQ(b.label.fontStyle, 1);
    EXPECT_EQ(b.label.wait, 500);
    EXPECT_EQ(b.label.fades, 1);
    EXPECT_EQ(b.language, L"") << "set-up chooses the user's own language";
    EXPECT_EQ(b.startWithWindows, 1);
    EXPECT_EQ(b.hideStandardIcon, 0);
}

TEST_F(Settings, SizeAndAlphaOutOfBoundsAreCorrected) {
    // A size is drawn up to the larger side of the virtual screen ("MaxSize" 256 is below it).
    const int side = std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // One stored number serves both values, which have different ranges: 300 is a good size, as it
    // is within the screen, but is past 255 as an alpha, so that becomes 255. Out of bounds,
    // neither goes to its nearest bound: a size of side + 1 becomes 48, and an alpha of 0 becomes
    // 255, not 1. The rows need a virtual screen with a side of at least 300 and below 20000.
    const struct { int stored, size, alpha; } cases[] = {
        {0, 48, 255},       {-5, 48, 255},          {1, 1, 1},         {104, 104, 104},       {255, 255, 255},
        {256, 256, 255},    {300, 300, 255},        {side, side, 255}, {side + 1, 48, 255},   {20000, 48, 255},
        {INT_MAX, 48, 255}, {INT_MIN, 48, 255},
    };
    for (const auto& c : cases) {
        // The registry holds an unsigned 32-bit number, so -5 is stored as 0xFFFFFFFB and must be
        // read back as signed to be seen as below the range.
        profile.SetInt("Status", "Size", DWORD(c.stored));
        profile.SetInt("Status", "Alpha", DWORD(c.stored));
        CanSettings b = Loaded();
        EXPECT_EQ(b.size, c.size) << c.stored;
        EXPECT_EQ(b.alpha, c.alpha) << c.stored;
    }
}

TEST_F(Settings, FontSizeOutOfBoundsIsCorrected) {
    // Up to a quarter of the primary screen's height; 0 or less is the default.
    const int bound = GetSystemMetrics(SM_CYSCREEN) / 4;
    const struct { int stored, fontSize; } cases[] = {
        {18, 18}, {1, 1}, {bound, bound}, {bound + 1, bound}, {2000, bound}, {5000, bound},
        {INT_MAX, bound}, {0, 18}, {-5, 18}, {INT_MIN, 18},
    };
    for (const auto& c : cases) {
        profile.SetInt("ToolTip", "FontSize", DWORD(c.stored));
        CanSettings b = Loaded();
        EXPECT_EQ(b.label.fontSize, c.fontSize) << c.stored;
    }
    // 2160 / 4 = 540, whatever screen the test runs on, because the height is passed in.
    EXPECT_EQ(CorrectedFontSize(5000, 2160), 540) << "the bound follows the screen";
    // 4 / 4 = 1, so the 2 asked for is lowered to 1.
    EXPECT_EQ(CorrectedFontSize(2, 4), 1) << "however small the screen, a size stays";
}

TEST_F(Settings, SizeBoundIsTheScreenOrASaneMaxSize) {
    // The bound is the larger of the two numbers as long as maxSize is at most 2048: 256 leaves
    // 1920 standing, and 2048 lifts 1024 to 2048. From 2049 on maxSize is ignored and the screen
    // side alone counts, and a negative one cannot pull the bound below the screen.
    const struct { int screenSide, maxSize, bound; } cases[] = {
        {1920, 256, 1920}, {1024, 2048, 2048}, {1024, 2049, 1024}, {1024, INT_MAX, 1024}, {1024, -1, 1024},
    };
    for (const auto& c : cases) EXPECT_EQ(SizeBound(c.screenSide, c.maxSize), c.bound) << c.screenSide << ", " << c.maxSize;
}

TEST_F(Settings, MaxSizeAboveTheBoundLoadsAsTheBound) {
    const int side = std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // An assertion, not an expectation: on a larger screen the stored size of 2048 would fit
    // without any help from MaxSize, and the rows below would fail for no fault of the loader.
    ASSERT_LT(side, 2048) << "the cases need a screen smaller than a sane MaxSize";
    // A sane MaxSize lets the size reach it, beyond the screen.
    const struct { int storedMaxSize, maxSize, size; } cases[] = {{256, 256, 48}, {2048, 2048, 2048}, {INT_MAX, side, 48}};
    for (const auto& c : cases) {
        profile.SetInt("Status", "MaxSize", DWORD(c.storedMaxSize));
        profile.SetInt("Status", "Size", 2048);
        CanSettings b = Loaded();
        EXPECT_EQ(b.maxSize, c.maxSize) << c.storedMaxSize;
        EXPECT_EQ(b.size, c.size) << c.storedMaxSize;
    }
}

TEST_F(Settings, IntervalBeyondWhatATimerDoesLoadsAsTheDefault) {
    // The range kept is 1 to 86400000, both ends included. Anything else loads as 2000 and not as
    // the nearest end: 86400001 gives 2000. The stored type is DWORD so that the rows can show
    // values with the top bit set, which are negative as an int.
    const struct { DWORD stored; int interval; } cases[] = {
        {0, 2000},   {0xFFFFFFFF, 2000}, {0x80000000, 2000}, {0x7FFFFFFF, 2000},
        {1, 1},      {750, 750},         {86400000, 86400000}, {86400001, 2000},
    };
    for (const auto& c : cases) {
        profile.SetInt("Status", "Interval", c.stored);
        CanSettings b = Loaded();
        EXPECT_EQ(b.interval, c.interval) << c.stored;
    }
}

TEST_F(Settings, ValuesOfTheWrongTypeGiveTheDefault) {
    // A string is not parsed as a number, and the value counts as missing rather than as 0. Size
    // shows the difference: parsed it would be 64, taken as 0 it would be corrected to 48, and as
    // missing it is the default, 128.
    profile.SetString("Status", "Size", "64");
    profile.SetString("Status", "Interval", "10");
    profile.SetInt("Status", "Empty", 7);
    profile.SetInt("ToolTip", "FontName", 3);
    CanSettings b = Loaded();
    EXPECT_EQ(b.size, 128);
    EXPECT_EQ(b.interval, 2000);
    EXPECT_EQ(b.emptyPicture, L"icon\\empty.png");
    EXPECT_EQ(b.label.fontName, L"Tahoma");
}

// The label draws in the font the user stored, else in the one the language's texts need, else in
// the default; a stored template serves every count whatever the language.
TEST_F(Settings, TheLabelsFontComesFromTheLanguageUnlessOneIsStored) {
    TempFolder folder;
    // The table is asked for "korean", which is the language named inside the file and not the
    // file's name, ko. Only this file has a Font line, so the English rows must fall through to
    // the default font.
    folder.WriteFile("language\\ko.lng", "[Language]\nlanguage=korean\nFont=Malgun Gothic\n");
    folder.WriteFile("language\\en.lng", "[Language]\nlanguage=english\n");
    const struct { const char* storedFont; const wchar_t* language; const wchar_t* font; } cases[] = {
        {nullptr, L"korean", L"Malgun Gothic"},
        {"Verdana", L"korean", L"Verdana"},
        {nullptr, L"english", L"Tahoma"},
        {"Verdana", L"english", L"Verdana"},
    };
    for (const auto& c : cases) {
        if (c.storedFont) profile.SetString("ToolTip", "FontName", c.storedFont);
        // Loaded() is no use here, because it settles the label with an empty table. The two steps
        // are taken by hand so that a filled table can come between them.
        CanSettings settings = ReadCanSettings(app, ThisMachine());
        CLanguageTable language;
        language.LoadLanguage(c.language, Widen(folder.path()));
        ChooseLabelLanguage(settings, language);
        EXPECT_EQ(settings.label.fontName, c.font) << Narrow(c.language);
        // The stored name is kept apart from the font in use: with nothing stored it stays empty
        // even though label.fontName has been filled from the language or the default.
        EXPECT_EQ(settings.storedFontName, c.storedFont ? Widen(c.storedFont) : L"");
        // Without this the Verdana of the second row would still be stored in the third, which
        // expects the default because it stores no font.
        profile.Clear();
    }
}

TEST_F(Settings, LongStringsAreReadWhole) {
    // 70002 characters, more than a 16-bit length can count. The last two differ from the rest, so
    // a lost end shows in the comparison.
    const std::string name = std::string(70000, 'L') + "%S";
    profile.SetString("ToolTip", "FontName", name);
    EXPECT_EQ(Loaded().label.fontName, Widen(name));
}

// The template the label is made from is cut at its bound, never inside a character; within the
// bound it stays as stored, and what is stored is never rewritten.
TEST_F(Settings, LabelTemplateBeyondItsBoundIsCut) {
    // "%F " is 3 characters, so the filler of kLabelTemplateBound - 3 brings the text to exactly
    // the bound.
    const std::wstring atBound = L"%F " + std::wstring(kLabelTemplateBound - 3, L'x');
    const std::wstring pair = L"\U0001F5D1";  // a wastebasket, two UTF-16 characters
    // The pair's first half is the last character within the bound and its second half the first
    // one beyond it. A plain cut at the bound would leave half a pair, so the text expected is one
    // shorter, kLabelTemplateBound - 1. With one y fewer, as in the last row, the pair ends at the
    // bound and is kept whole.
    const std::wstring pairAcross = std::wstring(kLabelTemplateBound - 1, L'y') + pair;
    const struct { std::wstring stored, format; } cases[] = {
        {L"%Ffile(s) - %S", L"%Ffile(s) - %S"},
        {atBound, atBound},
        {atBound + L"%S", atBound},
        {atBound + std::wstring(1 << 20, L'z'), atBound},
        {pairAcross, pairAcross.substr(0, kLabelTemplateBound - 1)},
        {pairAcross.substr(1), pairAcross.substr(1)},
    };
    for (const auto& c : cases) {
        profile.SetWideString("ToolTip", "Label", c.stored);
        CanSettings b = Loaded();
        EXPECT_EQ(b.label.formats.items, c.format) << c.stored.size();
        EXPECT_EQ(b.label.formats.oneItem, c.format) << "a stored template serves every count";
        EXPECT_EQ(b.label.formats.emptyBin, c.format);
        // The record now holds the cut text. The save must not put it in place of the longer
        // stored one, which the next line reads back raw.
        WriteCanSettings(app, b);
        EXPECT_EQ(profile.WideString("ToolTip", "Label"), c.stored) << c.stored.size();
    }
}

TEST_F(Settings, WindowLevelLoadsAsTheNearestLevelThereIs) {
    // The value is read as signed and held within 0 to 2: 3 and 0x7FFFFFFF go down to 2, while
    // 0xFFFFFFFF is -1 and 0x80000000 lower still, so both go up to 0.
    const struct { DWORD stored; int level; } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 2}, {0x7FFFFFFF, 2}, {0xFFFFFFFF, 0}, {0x80000000, 0},
    };
    for (const auto& c : cases) {
        profile.SetInt("Status", "WindowLevel", c.stored);
        CanSettings b = Loaded();
        EXPECT_EQ(int(b.windowLevel), c.level) << c.stored;
        // Unlike the label's template, the corrected level replaces the stored one: a stored 3 is
        // 2 after the save.
        WriteCanSettings(app, b);
        EXPECT_EQ(profile.Int("Status", "WindowLevel"), DWORD(c.level)) << c.stored;
    }
}

TEST_F(Settings, PicturePathsMustNameAnExistingPng) {
    TempFolder folder;
    const std::string gif = folder.WriteFile("can.gif");
    const std::string capitals = folder.WriteFile("CAN.PNG");
    const std::string sound = folder.WriteFile("drop.wav");
    // The .gif exists but has the wrong extension, and missing.png has the right one but no file,
    // so each fails one half of the check. CAN.PNG passes both, which shows that the extension is
    // compared without regard to case.
    const struct { std::string stored; std::wstring loaded; } cases[] = {
        {gif, L"icon\\empty.png"},
        {capitals, Widen(capitals)},
        {folder / "missing.png", L"icon\\empty.png"},
    };
    for (const auto& c : cases) {
        profile.SetString("Status", "Empty", c.stored);
        profile.SetString("Status", "Full", c.stored);
        // Stored the same in each round: the drop sound exists and is kept, the other does not and
        // falls back, whatever becomes of the pictures.
        profile.SetString("Status", "EmptySound", sound);
        profile.SetString("Status", "FullSound", folder / "missing.wav");
        CanSettings b = Loaded();
        // A step of its own after the load, because ReadCanSettings hands over a stored path
        // without looking for the file.
        CorrectMediaPaths(b);
        EXPECT_EQ(b.emptyPicture, c.loaded) << c.stored;
        // The two pictures have different defaults, so the expected empty picture cannot serve
        // here. Only the path that was kept is the same for both.
        EXPECT_EQ(b.fullPicture, c.loaded == Widen(capitals) ? Widen(capitals) : L"icon\\full.png") << c.stored;
        EXPECT_EQ(b.emptySound, Widen(sound));
        EXPECT_EQ(b.fullSound, L"sound\\Recycle.wav");
    }
}

TEST_F(Settings, PictureAndSoundNamesInAnyScriptSurviveLoadAndSave) {
    TempFolder folder;
    // Outside code page 1252: Japanese, and an emoji beyond the 16-bit range.
    for (const std::wstring name : {L"\u30B4\u30DF\u7BB1", L"\U0001F5D1"}) {
        const std::wstring base = Widen(folder.path()) + L"\\" + name;
        const struct { const char* key; std::wstring path; } values[] = {
            {"Empty", base + L" empty.png"}, {"Full", base + L" full.png"},
            {"EmptySound", base + L" empty.wav"}, {"FullSound", base + L" full.wav"},
        };
        for (const auto& v : values) {
            // The files must really exist, or CorrectMediaPaths would put the defaults in place of
            // the names under test. CreateFileW takes the UTF-16 name as it is.
            ASSERT_TRUE(FileHandle(CreateFileW(v.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)));
            profile.SetWideString("Status", v.key, v.path);
        }
        CanSettings b = Loaded();
        CorrectMediaPaths(b);
        WriteCanSettings(app, b);
        // Read back raw, so a character lost in the load, the file check or the save would show.
        for (const auto& v : values) EXPECT_EQ(profile.WideString("Status", v.key), v.path) << v.key;
    }
}

// The file check looks for the name itself: narrowed to the ANSI code page, a character it lacks
// turns into "?", a wildcard that matches nothing in a folder's name and anything in a file's.
TEST_F(Settings, FileCheckSeesNamesInAnyScriptAsTheyAre) {
    TempFolder folder;
    const std::wstring base = Widen(folder.path()) + L"\\";
    const std::wstring japanese = L"\u30B4\u30DF\u7BB1";
    // Made before the files, as CreateFileW does not create the folders on a path.
    ASSERT_TRUE(CreateDirectoryW((base + japanese).c_str(), nullptr));
    // x.png and x.wav are there to be matched by mistake. The second row below asks for a file
    // named with one Japanese letter, which does not exist. Narrowed, its name would be "?.png",
    // which matches x.png, and the missing picture would be kept.
    for (const std::wstring& file : {japanese + L"\\can.png", japanese + L"\\drop.wav", std::wstring(L"x.png"), std::wstring(L"x.wav")})
        ASSERT_TRUE(FileHandle(CreateFileW((base + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr))) << Narrow(file);
    const struct { const char* name; std::wstring picture, sound; bool kept; } cases[] = {
        {"in a folder named in another script", base + japanese + L"\\can.png", base + japanese + L"\\drop.wav", true},
        {"missing, beside a file of a one-letter name", base + L"\u30B4.png", base + L"\u30B4.wav", false},
    };
    for (const auto& c : cases) {
        profile.SetWideString("Status", "Empty", c.picture);
        profile.SetWideString("Status", "EmptySound", c.sound);
        CanSettings b = Loaded();
        CorrectMediaPaths(b);
        EXPECT_EQ(b.emptyPicture, c.kept ? c.picture : L"icon\\empty.png") << c.name;
        EXPECT_EQ(b.emptySound, c.kept ? c.sound : L"sound\\Recycle.wav") << c.name;
    }
}

// Every entry up to "Drive" is read; missing ones read as the empty string, and repeats are skipped.
TEST_F(Settings, TrashListSkipsRepeatsSoMissingValuesCountOnceWhateverTheDrive) {
    using Stored = std::vector<std::pair<const char*, const char*>>;
    // "Drive" is a count, so the last entry read is Trash(Drive - 1). With 6, entries 0 to 5 read
    // A, A, "", "", "", F, and without repeats that leaves A, "", F; with 2, Trash5 is out of
    // reach. With INT_MAX the last entry is Trash2147483646. Names match without regard to case
    // but not with a leading zero, and a negative count gives no entries, not even the empty one.
    // The huge counts also need a load whose work does not grow with "Drive": asking the registry
    // for each number would take far too long.
    const struct { int drive; Stored stored; std::vector<std::string> list; } cases[] = {
        {3, {{"Trash0", "A"}}, {"A", ""}},
        {2, {{"Trash0", "A"}, {"Trash1", "A"}, {"Trash5", "F"}}, {"A"}},
        {6, {{"Trash0", "A"}, {"Trash1", "A"}, {"Trash5", "F"}}, {"A", "", "F"}},
        {2000000000, {{"Trash0", "A"}, {"Trash2", "B"}}, {"A", "", "B"}},
        {INT_MAX, {}, {""}},
        {INT_MAX, {{"Trash2147483646", "Z"}}, {"", "Z"}},
        {INT_MAX, {{"Trash1", "B"}, {"Trash2147483646", "Z"}, {"Trash2147483647", "past Drive"}}, {"", "B", "Z"}},
        {3, {{"TRASH1", "B"}, {"Trash01", "not Trash1"}, {"Trash", "no number"}}, {"", "B"}},
        {-5, {{"Trash0", "A"}}, {}},
    };
    for (const auto& c : cases) {
        // Entries left from the row before would otherwise join this row's list.
        profile.Clear();
        profile.SetInt("Status", "Drive", DWORD(c.drive));
        for (const auto& [name, value] : c.stored) profile.SetString("Status", name, value);
        CanSettings b = Loaded();
        std::vector<std::string> list;
        for (const std::wstring& folder : b.recycleFolders) list.push_back(Narrow(folder));
        EXPECT_EQ(list, c.list) << c.drive;
    }
}

TEST_F(Settings, SaveRewritesTheTrashSlotsAndLeavesTheRestAlone) {
    profile.SetInt("Status", "Drive", 2);
    profile.SetString("Status", "Trash0", "C:\\Recycled");
    profile.SetString("Status", "Trash1", "D:\\Recycled");
    // Trash7 and Trash19 lie past the count of 2, so the load does not see them, yet the save must
    // remove them. Trash20 lies beyond the 20 slots a save clears and must stay.
    profile.SetString("Status", "Trash7", "stale");
    profile.SetString("Status", "Trash19", "stale");
    profile.SetString("Status", "Trash20", "from an earlier run");
    profile.SetInt("Status", "Interval", 750);
    profile.SetString("ToolTip", "FontName", "Verdana");
    profile.SetInt("ToolTip", "Wait", 90);
    // This is the value "ToolTip" in the section "Status", which the record holds as
    // showTrashInformation. It has nothing to do with the section "ToolTip", where the label's
    // values are.
    profile.SetInt("Status", "ToolTip", 1);

    CanSettings b = Loaded();
    EXPECT_EQ(b.showTrashInformation, 1);
    // Changed from what was stored, so that the checks below can tell a written value from one
    // left alone.
    b.showTrashInformation = 0;
    WriteCanSettings(app, b);

    EXPECT_EQ(profile.Int("Status", "Drive"), 2u);
    EXPECT_EQ(profile.String("Status", "Trash0"), "C:\\Recycled");
    EXPECT_EQ(profile.String("Status", "Trash1"), "D:\\Recycled");
    // Covers the slots that held something stale and those that were never there: after a save
    // both are absent, not empty.
    for (int i = 2; i < 20; ++i) EXPECT_FALSE(profile.String("Status", ("Trash" + std::to_string(i)).c_str())) << i;
    EXPECT_EQ(profile.String("Status", "Trash20"), "from an earlier run");

    // Never written back, so hand edits survive.
    EXPECT_EQ(profile.Int("Status", "Interval"), 750u);
    EXPECT_EQ(profile.String("ToolTip", "FontName"), "Verdana");
    EXPECT_EQ(profile.Int("ToolTip", "Wait"), 90u);

    // "ToolTip" and "Tooltip" are one value.
    int tooltipValues = 0;
    // Names are counted without regard to case, as the registry looks them up, so a second
    // spelling beside the first would bring the count to 2.
    for (const std::string& name : profile.Names("Status")) tooltipValues += _stricmp(name.c_str(), "tooltip") == 0;
    EXPECT_EQ(tooltipValues, 1);
    EXPECT_EQ(profile.Int("Status", "TOOLTIP"), 0u);

    const CanSettings reloaded = Loaded();
    EXPECT_EQ(reloaded.interval, 750);
    EXPECT_EQ(reloaded.showTrashInformation, 0);
    EXPECT_EQ(reloaded.label.fontName, L"Verdana");
}

// Earlier runs wrote the list as 8-bit strings in the system's code page; a folder named outside
// it can only be stored in UTF-16. Both come back from a load and a save as they were.
TEST_F(Settings, RecycleFoldersStoredIn8BitOrInUtf16SurviveLoadAndSave) {
    const std::string ansi = "C:\\RECYCLER\\Ordner \xE9\xFC";  // in code page 1252
    const std::wstring wide = L"D:\\ごみ箱\\Recycled";
    profile.SetInt("Status", "Drive", 2);
    profile.SetString("Status", "Trash0", ansi);
    // The two entries have different registry types, so the reader has to go by the type of each
    // value and not by one type for the whole list.
    profile.SetWideString("Status", "Trash1", wide);

    CanSettings b = Loaded();
    // Stops the test if an entry is missing, since GetAt(1) below needs two of them.
    ASSERT_EQ(b.recycleFolders.GetCount(), 2);
    EXPECT_EQ(b.recycleFolders.GetAt(0), Widen(ansi));
    EXPECT_EQ(b.recycleFolders.GetAt(1), wide);
    WriteCanSettings(app, b);
    EXPECT_EQ(profile.String("Status", "Trash0"), ansi) << "the same bytes, read as 8-bit text";
    EXPECT_EQ(profile.WideString("Status", "Trash1"), wide);
}

TEST_F(Settings, SaveWritesTheSavedKeys) {
    CanSettings b = Loaded();
    // The values set here differ from the defaults, 104 against 128 or 200 against 255, so a save
    // that skipped one of them would be noticed.
    b.size = 104;
    b.alpha = 200;
    b.windowLevel = WindowLevel::Top;
    b.language = L"japanese";
    b.playSounds = 0;
    b.lockedPosition = 1;
    b.startWithWindows = 0;
    b.hideStandardIcon = 1;
    b.emptySound = L"C:\\chime.wav";
    b.recycleFolders.AddTail(L"C:\\Recycled");
    WriteCanSettings(app, b);
    // Several stored names differ from the record's: lockedPosition is "NoMove", hideStandardIcon
    // is "HideTrashCan" and askShell is "SHQueryRecycleBin". "Drive" is not a field at all but the
    // number of recycle folders, 1 after the AddTail above.
    const struct { const char* name; DWORD value; } numbers[] = {
        {"Size", 104}, {"Alpha", 200}, {"WindowLevel", 2}, {"Sound", 0}, {"NoMove", 1},
        {"Startup", 0}, {"HideTrashCan", 1}, {"SHQueryRecycleBin", 1}, {"Drive", 1},
    };
    for (const auto& n : numbers) EXPECT_EQ(profile.Int("Status", n.name), n.value) << n.name;
    const struct { const char* name; const char* value; } texts[] = {
        {"Language", "japanese"}, {"EmptySound", "C:\\chime.wav"}, {"FullSound", "sound\\Recycle.wav"},
        {"Empty", "icon\\empty.png"}, {"Full", "icon\\full.png"}, {"Trash0", "C:\\Recycled"},
    };
    for (const auto& t : texts) EXPECT_EQ(profile.String("Status", t.name), t.value) << t.name;
    // What only a hand edits is never written: a value written back would stand for the user's own.
    for (const char* readOnly : {"Interval", "MaxSize", "Effect"})
        EXPECT_FALSE(profile.Int("Status", readOnly)) << readOnly;
    EXPECT_EQ(profile.Names("ToolTip"), std::vector<std::string>{}) << "the label's section is read, never written";
    // No position was stored or set in this test, so the save writes the one that the load worked
    // out.
    EXPECT_TRUE(profile.Int("Position", "left"));
    EXPECT_TRUE(profile.Int("Position", "top"));
}

// A profile as an older version left it, 8-bit strings in the ANSI code page (1252 here) with
// letters beyond ASCII, read on a machine given by hand: every correction applied, the 8-bit
// texts read as the same letters, and a save writes back what the program saves, unchanged.
TEST_F(Settings, HandWrittenProfileIsCorrectedAndItsEightBitTextsReadBackUnchanged) {
    const std::string fontName = "Caf\xE9 Sans";                // "é"
    // In code page 1252 the byte 0x96 is U+2013. Widening byte by byte would give U+0096 instead,
    // so this text shows that the code page is really used.
    const std::string label = "%F Dateien \x96 %S \xBC";          // an en dash and "¼"
    // The literal is in two parts because a \x escape takes in every hex digit that follows: the
    // "a" of "ais" would become part of the number.
    const std::string language = "fran\xE7" "ais";                // "ç"
    profile.SetString("ToolTip", "FontName", fontName);
    profile.SetString("ToolTip", "Label", label);
    profile.SetString("Status", "Language", language);
    profile.SetString("Status", "EmptySound", "C:\\Kl\xE4nge\\leer.wav");
    // One more than the virtual screen side of 1000 set below. The MaxSize of 5000 is above 2048
    // and so cannot lift the bound to let it through.
    profile.SetInt("Status", "Size", 1001);
    profile.SetInt("Status", "MaxSize", 5000);
    profile.SetInt("Status", "Alpha", 300);
    profile.SetInt("Status", "Interval", 0);
    profile.SetInt("ToolTip", "FontSize", 500);
    profile.SetInt("ToolTip", "Wait", 90);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Status", "Drive", 2);
    profile.SetString("Status", "Trash0", "C:\\RECYCLER\\S-1");
    profile.SetString("Status", "Trash1", "D:\\Recycled");

    // Facts given by hand make the expected numbers the same on any machine; ReadCanSettings takes
    // its bounds from them and not from the real screens.
    MachineFacts machine;
    machine.virtualScreenSide = 1000;
    machine.primaryScreen = SIZE{800, 600};
    machine.vistaOrLater = false;
    CanSettings s = ReadCanSettings(app, machine);

    EXPECT_EQ(s.size, 48) << "beyond the virtual screen";
    EXPECT_EQ(s.maxSize, 1000) << "no larger than the bound";
    EXPECT_EQ(s.alpha, 255);
    EXPECT_EQ(s.interval, 2000);
    EXPECT_EQ(s.label.fontSize, 150) << "a quarter of the primary screen's height";
    EXPECT_EQ(s.label.wait, 90);
    EXPECT_EQ(s.windowLevel, WindowLevel::Top);
    EXPECT_EQ(s.askShell, 0) << "before Vista the folders answer";
    // 800 / 2 + 48 / 2 = 424, and for y 600 / 2 + 48 / 2 = 324. The size has to be corrected
    // before the position is worked out: half of the stored 1001 would put x at 900.
    EXPECT_EQ(s.position.x, 424) << "half the corrected size right of the centre";
    EXPECT_EQ(s.position.y, 324);
    EXPECT_EQ(s.label.fontName, L"Caf\u00E9 Sans");
    EXPECT_EQ(s.label.formats.items, L"%F Dateien \u2013 %S \u00BC");
    EXPECT_EQ(s.language, L"fran\u00E7ais");
    EXPECT_EQ(s.emptySound, L"C:\\Kl\u00E4nge\\leer.wav");
    EXPECT_EQ(std::vector<std::wstring>(s.recycleFolders.begin(), s.recycleFolders.end()),
              (std::vector<std::wstring>{L"C:\\RECYCLER\\S-1", L"D:\\Recycled"}));

    // A language table's own template gives way to the stored one.
    ChooseLabelLanguage(s, CLanguageTable());
    EXPECT_EQ(s.label.formats.items, L"%F Dateien \u2013 %S \u00BC");

    WriteCanSettings(app, s);
    EXPECT_EQ(profile.String("Status", "Language"), language);
    EXPECT_EQ(profile.String("Status", "EmptySound"), "C:\\Kl\xE4nge\\leer.wav");
    EXPECT_EQ(profile.String("ToolTip", "FontName"), fontName);
    EXPECT_EQ(profile.String("ToolTip", "Label"), label);
    EXPECT_EQ(profile.Int("Status", "Size"), 48u);
    EXPECT_EQ(profile.Int("Status", "Alpha"), 255u);
    // The record holds 1000 here, but the registry keeps the 5000, so each load corrects it again
    // for the screen it finds.
    EXPECT_EQ(profile.Int("Status", "MaxSize"), 5000u) << "only ever read";
    EXPECT_EQ(profile.Int("ToolTip", "FontSize"), 500u) << "only ever read";
    EXPECT_EQ(profile.Int("Status", "Interval"), 0u) << "only ever read";
    EXPECT_EQ(profile.Int("Position", "left"), 424u);
    EXPECT_EQ(profile.Int("Status", "Drive"), 2u);
    EXPECT_EQ(profile.String("Status", "Trash1"), "D:\\Recycled");

    // The corrected size is now the stored one and lies within the bounds, so a second load on the
    // same machine changes nothing more.
    const CanSettings again = ReadCanSettings(app, machine);
    EXPECT_EQ(again.language, s.language);
    EXPECT_EQ(again.size, 48);
    EXPECT_EQ(again.windowLevel, WindowLevel::Top);
}

// The drops to put back survive a save and a load whole, in any script, with their columns' tabs;
// a save with fewer drops leaves none of the old ones behind.
TEST_F(Settings, DropsToPutBackSurviveSaveAndLoad) {
    CanSettings b = Loaded();
    EXPECT_TRUE(b.putBack.empty()) << "a fresh profile has none";
    // The fields are key, original path, time of deletion and details, in that order. Details have
    // tabs of their own, and the second drop has entries with an empty key or empty details, so
    // neither a tab nor an empty field may shift the fields that follow.
    const KeptDrop older{{L"report.txt-0d24eb7c", L"C:\\w\\report.txt", L"1/2/2027 12:15 AM", L"\t1 KB\t1/2/2027"}};
    const KeptDrop newer{{L"C:\\$Recycle.Bin\\S-1\\$R1.txt", L"D:\\ごみ箱\\a.txt", L"46000.5", L""},
                         {L"", L"D:\\b.txt", L"46000.6", L"\t2 KB"}};
    b.putBack = {older, newer};
    WriteCanSettings(app, b);
    const CanSettings read = Loaded();
    // An assertion, as the loop below indexes into the list; the one on each drop's size guards
    // the inner loop in the same way.
    ASSERT_EQ(read.putBack.size(), 2u);
    for (size_t drop = 0; drop < 2; ++drop) {
        const KeptDrop& written = drop ? newer : older;
        ASSERT_EQ(read.putBack[drop].size(), written.size()) << drop;
        for (size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(read.putBack[drop][i].key, written[i].key);
            EXPECT_EQ(read.putBack[drop][i].originalPath, written[i].originalPath);
            EXPECT_EQ(read.putBack[drop][i].deleted, written[i].deleted);
            EXPECT_EQ(read.putBack[drop][i].details, written[i].details);
        }
    }
    // The drop that was second becomes the first. The save has to rewrite the first place and also
    // remove the second, or the load would still find two.
    b.putBack = {newer};
    WriteCanSettings(app, b);
    ASSERT_EQ(Loaded().putBack.size(), 1u) << "an older drop was left behind";
    EXPECT_EQ(Loaded().putBack[0][0].originalPath, L"D:\\ごみ箱\\a.txt");
    // An empty list must clear the last stored drop too, not be passed over as nothing to write.
    b.putBack.clear();
    WriteCanSettings(app, b);
    EXPECT_TRUE(Loaded().putBack.empty());
}
