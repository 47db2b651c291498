// The directory search: its look-ahead, and what it says of each entry.
#include "framework/FileFind.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

TEST(FileFind, StepsThroughEveryEntryAndAnswersWhetherAnotherFollows) {
    TempFolder folder;
    folder.WriteFile("report.txt");
    folder.WriteFile("archive.tar.gz");
    folder.WriteFile("sub\\inner.txt");

    CFileFind find;
    bool more = find.FindFile(folder / "*.*");
    ASSERT_TRUE(more);
    std::map<std::string, bool> directories;  // name as GetFilePath gives it -> IsDirectory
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
    EXPECT_EQ(directories, (std::map<std::string, bool>{
                               {folder / "archive.tar.gz", false}, {folder / "report.txt", false}, {folder / "sub", true}}));
    EXPECT_FALSE(find.FindNextFile());
}

TEST(FileFind, TitleDropsOnlyTheLastExtension) {
    TempFolder folder;
    const struct { const char* name; const char* title; } cases[] = {
        {"report.txt", "report"}, {"archive.tar.gz", "archive.tar"}, {"README", "README"}};
    for (const auto& c : cases) {
        folder.WriteFile(c.name);
        CFileFind find;
        ASSERT_TRUE(find.FindFile(folder / c.name));
        EXPECT_FALSE(find.FindNextFile()) << "one match, so nothing follows it";
        EXPECT_EQ(find.GetFileTitle(), c.title) << c.name;
    }
}

TEST(FileFind, NothingMatchedMeansNoEntry) {
    TempFolder folder;
    CFileFind find;
    EXPECT_FALSE(find.FindFile(folder / "missing\\*.*"));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_FALSE(find.FindFile(folder / "*.none"));
}
