// Asking the recycle bin: drives from a table, then the real shell's trash under Wine.
#include "recyclebin/RecycleBinQuery.h"
#include "support/DriveTable.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RecycleBinQuery, TotalsAddUpEveryFixedDrive) {
    DriveTable drives({{"A:\\", DRIVE_REMOVABLE, 5, 5000},
                       {"C:\\", DRIVE_FIXED, 3, 100},
                       {"D:\\", DRIVE_FIXED, 4, 250},
                       {"N:\\", DRIVE_REMOTE, 6, 6000}});
    RecycleBinTotals totals = QueryRecycleBinTotals(drives);
    EXPECT_EQ(totals.itemCount, 7);
    EXPECT_EQ(totals.totalBytes, 350);
    EXPECT_EQ(drives.asked, (std::vector<std::string>{"C:\\", "D:\\"}));
    EXPECT_EQ(CountFixedDrives(drives), 2);
}

TEST(RecycleBinQuery, CountKeepsTheLow32BitsOfTheSum) {
    DriveTable drives({{"C:\\", DRIVE_FIXED, 0x100000002LL, 1}, {"D:\\", DRIVE_FIXED, 0xFFFFFFFFLL, 0x200000000LL}});
    RecycleBinTotals totals = QueryRecycleBinTotals(drives);
    EXPECT_EQ(totals.itemCount, 1);  // 0x200000001 keeps 1
    EXPECT_EQ(totals.totalBytes, 0x200000001LL);
}

TEST(RecycleBinQuery, ShellAnswersFullOrEmptyByItemCountOnFixedDrivesOnly) {
    const struct {
        const char* name;
        std::vector<FakeDrive> drives;
        bool empty;
    } cases[] = {
        {"no drives at all", {}, true},
        {"nothing anywhere", {{"C:\\", DRIVE_FIXED, 0, 0}, {"D:\\", DRIVE_FIXED, 0, 0}}, true},
        {"items only on removable and network drives",
         {{"C:\\", DRIVE_FIXED, 0, 0}, {"E:\\", DRIVE_REMOVABLE, 2, 10}, {"N:\\", DRIVE_REMOTE, 1, 10}},
         true},
        {"one item of zero bytes", {{"C:\\", DRIVE_FIXED, 1, 0}}, false},
        {"items on the second fixed drive", {{"C:\\", DRIVE_FIXED, 0, 0}, {"D:\\", DRIVE_FIXED, 4, 250}}, false},
        {"the only full drive fails to answer", {{"C:\\", DRIVE_FIXED, 3, 100, true}}, true},
    };
    for (const auto& c : cases) {
        DriveTable drives(c.drives);
        EXPECT_EQ(IsRecycleBinEmptyByShell(drives), c.empty) << c.name;
    }
}

TEST(RecycleBinQuery, AFailingDriveCountsEmptyAndLeavesTheOthersAlone) {
    // The failing drive comes after a full one, so a record carried over would show through.
    DriveTable drives({{"C:\\", DRIVE_FIXED, 3, 100}, {"D:\\", DRIVE_FIXED, 0, 0, true}, {"E:\\", DRIVE_FIXED, 4, 250}});
    RecycleBinTotals totals = QueryRecycleBinTotals(drives);
    EXPECT_EQ(totals.itemCount, 7);
    EXPECT_EQ(totals.totalBytes, 350);

    DriveTable onlyFailing({{"C:\\", DRIVE_FIXED, 0, 0}, {"D:\\", DRIVE_FIXED, 0, 0, true}});
    EXPECT_EQ(QueryRecycleBinTotals(onlyFailing).itemCount, 0);
    EXPECT_EQ(QueryRecycleBinTotals(onlyFailing).totalBytes, 0);
}

TEST(RecycleBinQuery, ShellStopsAtTheFirstFullDrive) {
    DriveTable drives({{"C:\\", DRIVE_FIXED, 0, 0}, {"D:\\", DRIVE_FIXED, 1, 10}, {"E:\\", DRIVE_FIXED, 1, 10}});
    EXPECT_FALSE(IsRecycleBinEmptyByShell(drives));
    EXPECT_EQ(drives.asked, (std::vector<std::string>{"C:\\", "D:\\"}));
}

TEST(RecycleBinQuery, FollowsTheRealTrash) {
    ASSERT_TRUE(EmptyTrash());
    const FixedDriveList fixed = ListFixedDrives(SystemDrives(), false);
    EXPECT_TRUE(IsRecycleBinEmptyByShell(SystemDrives(), fixed));

    TempFolder folder;
    ASSERT_TRUE(TrashFile(folder.WriteFile("thrown away.txt", std::string(1000, 'x'))));
    EXPECT_FALSE(IsRecycleBinEmptyByShell(SystemDrives(), fixed));
    RecycleBinTotals totals = QueryRecycleBinTotals();
    EXPECT_EQ(totals.itemCount, 1);
    EXPECT_EQ(totals.totalBytes, 1000);

    ASSERT_TRUE(EmptyTrash());
    EXPECT_TRUE(IsRecycleBinEmptyByShell(SystemDrives(), fixed));
}
