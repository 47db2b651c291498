// The directory search: its look-ahead, and what it says of each entry.
#include "framework/FileFind.h"
#include "framework/Text.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

TEST(FileFind, StepsThroughEveryEntryAndAnswersWhetherAnotherFollows) {
    TempFolder folder;
    folder.WriteFile("report.txt");
    folder.WriteFile("archive.tar.gz");
    folder.WriteFile("sub\\inner.txt");

    CFileFind find;
    bool more = find.FindFile(Widen(folder / "*.*"));
    ASSERT_TRUE(more);
    std::map<std::wstring, bool> directories;  // name as GetFilePath gives it -> IsDirectory
    int steps = 0, dots = 0;
    while (more) {
        more = find.FindNextFile();
        ++steps;
        if (find.IsDots()) {
            ++dots;
            EXPECT_TRUE(find.IsDirectory());
            continue;
        }
        directories[find.GetFilePath()] = find.IsDirectory();
    }
    // The call that answers false has still stepped onto the last entry.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(dots, 2);
    EXPECT_EQ(directories, (std::map<std::wstring, bool>{{Widen(folder / "archive.tar.gz"), false},
                                                         {Widen(folder / "report.txt"), false},
                                                         {Widen(folder / "sub"), true}}));
    EXPECT_FALSE(find.FindNextFile());
}

TEST(FileFind, TitleDropsOnlyTheLastExtension) {
    TempFolder folder;
    const struct { const char* name; const wchar_t* title; } cases[] = {
        {"report.txt", L"report"}, {"archive.tar.gz", L"archive.tar"}, {"README", L"README"}};
    for (const auto& c : cases) {
        folder.WriteFile(c.name);
        CFileFind find;
        ASSERT_TRUE(find.FindFile(Widen(folder / c.name)));
        EXPECT_FALSE(find.FindNextFile()) << "one match, so nothing follows it";
        EXPECT_EQ(find.GetFileTitle(), c.title) << c.name;
    }
}

TEST(FileFind, NothingMatchedMeansNoEntry) {
    TempFolder folder;
    CFileFind find;
    EXPECT_FALSE(find.FindFile(Widen(folder / "missing\\*.*")));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_FALSE(find.FindFile(Widen(folder / "*.none")));
}

// A folder and files the system's code page cannot spell (1252 here) are searched and named as
// they are: an 8-bit search would ask for "???" and never find them.
TEST(FileFind, NamesInAnyScriptAreFoundAndGivenAsTheyAre) {
    TempFolder base;
    const std::wstring folder = Widen(base.path()) + L"\\ゴミ箱";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    base.WriteFile(L"ゴミ箱\\捨てる.wav", "RIFF");
    base.WriteFile(L"ゴミ箱\\Ωμέγα.tar.gz", "x");
    std::map<std::wstring, std::wstring> titles;  // path -> title
    CFileFind find;
    bool more = find.FindFile(folder + L"\\*");
    ASSERT_TRUE(more) << "the folder was not searched";
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) continue;
        EXPECT_EQ(find.GetFilePath(), folder + L"\\" + find.GetFileName());
        titles[find.GetFilePath()] = find.GetFileTitle();
    }
    EXPECT_EQ(titles, (std::map<std::wstring, std::wstring>{{folder + L"\\Ωμέγα.tar.gz", L"Ωμέγα.tar"},
                                                            {folder + L"\\捨てる.wav", L"捨てる"}}));
    EXPECT_TRUE(find.FindFile(folder + L"\\捨*.wav")) << "a pattern in any script";
}
