// Asking the recycle bin, over drives from a table: the shell's answers, the kept list of fixed
// drives and the places whose notices cover the bin.
#include "recyclebin/FixedDrives.h"
#include "recyclebin/RecycleBinPlaces.h"
#include "recyclebin/RecycleBinQuery.h"
#include "support/DriveTable.h"

#include <gtest/gtest.h>

#include <vector>

// Checks the recycle bin's questions against a DriveTable, whose rows give a drive's root, type,
// item count and bytes, and whether it fails to answer. The table notes in "asked" the roots it
// was asked about, so the tests can check the calls as well as the answers. The later tests cover
// what surrounds a question: how long the list of fixed drives is kept, and whether the watched
// folders cover the whole bin.
TEST(RecycleBinQuery, TotalsAddUpEveryFixedDrive) {
    DriveTable drives({{L"A:\\", DRIVE_REMOVABLE, 5, 5000},
                       {L"C:\\", DRIVE_FIXED, 3, 100},
                       {L"D:\\", DRIVE_FIXED, 4, 250},
                       {L"N:\\", DRIVE_REMOTE, 6, 6000}});
    RecycleBinTotals totals = QueryRecycleBinTotals(drives);
    EXPECT_EQ(totals.itemCount, 7);
    EXPECT_EQ(totals.totalBytes, 350);
    // The removable and the network drive are not even asked, rather than asked and left out of
    // the sum.
    EXPECT_EQ(drives.asked, (std::vector<std::wstring>{L"C:\\", L"D:\\"}));
    EXPECT_EQ(CountFixedDrives(drives), 2);
}

// The counts add up to 0x100000002 + 0xFFFFFFFF = 0x200000001, which needs more than 32 bits. The
// byte sum happens to be the same number and must come back whole, so the two totals follow
// different rules.
TEST(RecycleBinQuery, CountKeepsTheLow32BitsOfTheSum) {
    DriveTable drives({{L"C:\\", DRIVE_FIXED, 0x100000002LL, 1}, {L"D:\\", DRIVE_FIXED, 0xFFFFFFFFLL, 0x200000000LL}});
    RecycleBinTotals totals = QueryRecycleBinTotals(drives);
    EXPECT_EQ(totals.itemCount, 1);  // 0x200000001 keeps 1
    EXPECT_EQ(totals.totalBytes, 0x200000001LL);
}

// The item count decides, not the bytes: one item of zero bytes makes the bin full. A drive that
// fails to answer counts as empty even though its row holds 3 items.
TEST(RecycleBinQuery, ShellAnswersFullOrEmptyByItemCountOnFixedDrivesOnly) {
    const struct {
        const char* name;
        std::vector<FakeDrive> drives;
        bool empty;
    } cases[] = {
        {"no drives at all", {}, true},
        {"nothing anywhere", {{L"C:\\", DRIVE_FIXED, 0, 0}, {L"D:\\", DRIVE_FIXED, 0, 0}}, true},
        {"items only on removable and network drives",
         {{L"C:\\", DRIVE_FIXED, 0, 0}, {L"E:\\", DRIVE_REMOVABLE, 2, 10}, {L"N:\\", DRIVE_REMOTE, 1, 10}},
         true},
        {"one item of zero bytes", {{L"C:\\", DRIVE_FIXED, 1, 0}}, false},
        {"items on the second fixed drive", {{L"C:\\", DRIVE_FIXED, 0, 0}, {L"D:\\", DRIVE_FIXED, 4, 250}}, false},
        {"the only full drive fails to answer", {{L"C:\\", DRIVE_FIXED, 3, 100, true}}, true},
    };
    for (const auto& c : cases) {
        DriveTable drives(c.drives);
        EXPECT_EQ(IsRecycleBinEmptyByShell(drives), c.empty) << c.name;
        // The question that tells the totals as well answers alike.
        EXPECT_EQ(AskShellWithTotals(drives, ListFixedDrives(drives, false)).empty, c.empty) << c.name << ", with totals";
    }
}

TEST(RecycleBinQuery, AFailingDriveCountsEmptyAndLeavesTheOthersAlone) {
    // The failing drive comes after a full one, so a record carried over would show through.
    DriveTable drives({{L"C:\\", DRIVE_FIXED, 3, 100}, {L"D:\\", DRIVE_FIXED, 0, 0, true}, {L"E:\\", DRIVE_FIXED, 4, 250}});
    RecycleBinTotals totals = QueryRecycleBinTotals(drives);
    // C and E give 3 + 4; with C's record counted a second time for D it would be 10.
    EXPECT_EQ(totals.itemCount, 7);
    EXPECT_EQ(totals.totalBytes, 350);

    // With no full drive beside it, the failing one must leave both totals at zero.
    DriveTable onlyFailing({{L"C:\\", DRIVE_FIXED, 0, 0}, {L"D:\\", DRIVE_FIXED, 0, 0, true}});
    EXPECT_EQ(QueryRecycleBinTotals(onlyFailing).itemCount, 0);
    EXPECT_EQ(QueryRecycleBinTotals(onlyFailing).totalBytes, 0);
}

TEST(RecycleBinQuery, ShellStopsAtTheFirstFullDrive) {
    DriveTable drives({{L"C:\\", DRIVE_FIXED, 0, 0}, {L"D:\\", DRIVE_FIXED, 1, 10}, {L"E:\\", DRIVE_FIXED, 1, 10}});
    EXPECT_FALSE(IsRecycleBinEmptyByShell(drives));
    // D settles the answer, so E is not asked. The totals have no such short cut, as they need
    // each fixed drive.
    EXPECT_EQ(drives.asked, (std::vector<std::wstring>{L"C:\\", L"D:\\"}));
}

// The walk and the time are both handed in, so the test counts the walks and passes the safety
// period without waiting for it.
TEST(FixedDriveCache, WalksOnlyWhenToldOrAfterTheSafetyPeriod) {
    int walks = 0;
    // The file system's name shows which kind of walk the list at hand came from.
    const CFixedDriveCache::Walk walk = [&](bool withFileSystems) {
        ++walks;
        return FixedDriveList{FixedDrive{L"C:\\", withFileSystems ? L"NTFS" : L""}};
    };
    CFixedDriveCache cache;
    const DWORD start = 1000, period = CFixedDriveCache::kSafetyRefreshMilliseconds;
    // The steps share one cache, so their order matters. A list without file systems does not
    // serve a question that needs them, while one with them serves both kinds. The period runs
    // from the last walk, at start + 6000, not from the last question at start + 8000, and is over
    // once exactly that time has passed.
    const struct {
        const char* step;
        bool invalidate;
        bool withFileSystems;
        DWORD now;
        int walks;
        const wchar_t* fileSystem;  // of the list handed back
    } steps[] = {
        {"first question", false, false, start, 1, L""},
        {"the next poll", false, false, start + 2000, 1, L""},
        {"a drive came", true, false, start + 4000, 2, L""},
        {"the folder way needs file systems", false, true, start + 6000, 3, L"NTFS"},
        {"the shell way takes the list with them", false, false, start + 8000, 3, L"NTFS"},
        {"the safety period is over", false, false, start + 6000 + period, 4, L""},
    };
    for (const auto& s : steps) {
        // Comes before the question, so that this very step has to walk again.
        if (s.invalidate) cache.Invalidate();
        const FixedDriveList& list = cache.Drives(walk, s.withFileSystems, s.now);
        EXPECT_EQ(walks, s.walks) << s.step;
        ASSERT_EQ(list.size(), 1u) << s.step;
        EXPECT_EQ(list[0].fileSystem, s.fileSystem) << s.step;
    }
}

// In the folder way the places are complete when there are as many named folders as fixed drives:
// 2 for 2 drives is complete, 2 for 3 is not, and an empty entry does not count as the third.
// Wine's trash folders make either way complete, even with 3 drives and 2 recycle folders.
TEST(BinPlaces, CompleteOnlyWhereNoticesSeeEveryPlaceOfTheBin) {
    RecycleFolderState folderWay;
    folderWay.askShell = false;
    folderWay.recycleFolders.AddTail(L"C:\\RECYCLER\\S-1");
    folderWay.recycleFolders.AddTail(L"D:\\Recycled");
    RecycleFolderState withEmptyEntry = folderWay;
    withEmptyEntry.recycleFolders.AddTail(L"");
    // The copy keeps the two recycle folders, yet the shell cases expect 0 watched on Windows and
    // just Wine's 2 under Wine: the list is ignored while askShell is set.
    RecycleFolderState shellWay = folderWay;
    shellWay.askShell = true;
    const std::vector<std::wstring> wine{L"Z:\\home\\u\\.local\\share\\Trash\\files", L"Z:\\home\\u\\.local\\share\\Trash\\info"};

    const struct {
        const char* name;
        // A reference, so the states above must outlive the table of cases.
        const RecycleFolderState& folders;
        int fixedDrives;
        std::vector<std::wstring> wineTrash;
        size_t watched;
        bool complete;
    } cases[] = {
        {"folder way, one folder per drive", folderWay, 2, {}, 2, true},
        {"folder way, a drive without a folder", folderWay, 3, {}, 2, false},
        {"folder way, an empty entry", withEmptyEntry, 3, {}, 2, false},
        {"shell way on Windows", shellWay, 2, {}, 0, false},
        {"shell way under Wine", shellWay, 2, wine, 2, true},
        {"folder way under Wine", folderWay, 3, wine, 4, true},
    };
    for (const auto& c : cases) {
        const BinPlaces places = FindBinPlaces(c.folders, c.fixedDrives, c.wineTrash);
        EXPECT_EQ(places.folders.size(), c.watched) << c.name;
        EXPECT_EQ(places.complete, c.complete) << c.name;
    }
}
