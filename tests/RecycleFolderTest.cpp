// The recycle folders on real folders: how full they count, and where the scan finds them.
#include "recyclebin/RecycleFolderCount.h"
#include "recyclebin/RecycleFolderScan.h"
#include "recyclebin/RecycleFolderWay.h"
#include "framework/Text.h"
#include "recyclebin/DriveSystem.h"
#include "support/DriveTable.h"
#include "support/ListItems.h"
#include "support/SymbolicLink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kMissing = -1;  // the listed folder is not on disk
constexpr int kBlank = -2;    // the list holds an empty string

// Keeps the order of the items, which matters because the verdict and the scan results both depend
// on which folder comes first.
CStringList List(const std::vector<std::string>& items) {
    CStringList list;
    for (const std::string& item : items) list.AddTail(Widen(item));
    return list;
}

}  // namespace

// The folders are judged in list order and the first one that settles the matter wins. A full
// folder before a missing one gives Full, while a blank entry before a full folder gives
// Unreadable.
TEST(RecycleFolderCount, FiveEntriesMakeAFolderFull) {
    const struct {
        const char* name;
        std::vector<int> files;  // per listed folder: its number of files, or kMissing / kBlank
        FolderVerdict verdict;
    } cases[] = {
        {"no folders at all", {}, FolderVerdict::Empty},
        {"only the dot entries", {0}, FolderVerdict::Empty},
        {"dots and two files", {2}, FolderVerdict::Empty},
        {"dots and three files: five entries", {3}, FolderVerdict::Full},
        {"thousands of entries", {2000}, FolderVerdict::Full},
        {"the second folder is full", {2, 3}, FolderVerdict::Full},
        {"a missing folder", {2, kMissing}, FolderVerdict::Unreadable},
        {"an empty entry", {kBlank, 3}, FolderVerdict::Unreadable},
        {"a full folder before a missing one", {3, kMissing}, FolderVerdict::Full},
    };
    for (const auto& c : cases) {
        // Made inside the loop so that each case builds its bin0 and bin1 in a TempFolder of its
        // own.
        TempFolder disk;
        CStringList folders;
        for (size_t i = 0; i < c.files.size(); ++i) {
            const std::string folder = disk / ("bin" + std::to_string(i));
            // A count of 0 still needs the folder itself, since no file is written into it. Both
            // markers are negative, so they skip this line and the file loop below.
            if (c.files[i] >= 0) std::filesystem::create_directories(folder);
            for (int f = 0; f < c.files[i]; ++f) disk.WriteFile("bin" + std::to_string(i) + "\\Dc" + std::to_string(f) + ".txt");
            // For kMissing the path is listed although nothing was created there. Only kBlank
            // replaces it with an empty string.
            folders.AddTail(c.files[i] == kBlank ? std::wstring() : Widen(folder));
        }
        EXPECT_EQ(InspectRecycleFolders(folders), c.verdict) << c.name;
    }
}

// The three files and two dot entries just reach five. A search that skipped the hidden
// desktop.ini would stop at four and answer Empty.
TEST(RecycleFolderCount, HiddenAndSystemEntriesCount) {
    TempFolder disk;
    disk.WriteFile("bin\\a.txt");
    disk.WriteFile("bin\\b.txt");
    const std::string desktopIni = disk.WriteFile("bin\\desktop.ini");
    // Has to hold before the count means anything: with plain attributes the verdict would be Full
    // as well and the test would prove nothing.
    ASSERT_TRUE(SetFileAttributesA(desktopIni.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_EQ(InspectRecycleFolders(List({disk / "bin"})), FolderVerdict::Full);
}

// The system's code page cannot spell the folder, so only a wide search finds and counts it.
TEST(RecycleFolderCount, AFolderNamedOutsideTheCodePageIsFoundAndCountedAsItIs) {
    TempFolder disk;
    const std::wstring root = Widen(disk.path()) + L"\\ごみ箱";
    std::filesystem::create_directories(std::filesystem::path(root + L"\\S"));
    // INFO2 does two jobs here: it lets the search accept S as a recycle folder, and it is one of
    // the three files that bring the count to five.
    for (const wchar_t* file : {L"ごみ箱\\S\\INFO2", L"ごみ箱\\S\\Dc1.txt", L"ごみ箱\\S\\Dc2.txt"})
        disk.WriteFile(std::wstring(file), "x");

    CStringList found;
    ASSERT_TRUE(FindRecycleFolder(root, L"S", found));
    // Stops the test on a wrong count, because the next line reads entry 0.
    ASSERT_EQ(found.GetCount(), 1);
    // Compared as wide text, so a name that lost its characters on a trip through the code page
    // would differ here.
    EXPECT_EQ(found.GetAt(0), root + L"\\S");
    EXPECT_EQ(InspectRecycleFolders(found), FolderVerdict::Full) << "three files and the two dot entries";
}

namespace {

const std::vector<FakeDrive> kNtfsAndFat = {{L"C:\\", DRIVE_FIXED, 0, 0, false, L"NTFS"},
                                            {L"D:\\", DRIVE_FIXED, 0, 0, false, L"FAT"}};

// One row of the scan table. Drives and links come last and have defaults, so most rows leave them
// out; a row with links must spell out its drives too.
struct ScanCase {
    const char* name;
    std::vector<std::string> sids;
    bool verify;
    std::vector<std::string> folders;  // made on the mapped disk before the scan
    std::vector<std::string> files;
    // Order counts, as the whole list is compared. The Recycled folder of a FAT drive is expected
    // even with verify on, though no row creates it: only the NTFS folder is looked for on disk.
    std::vector<std::string> expected;  // relative to the mapped disk
    // The expected return value: true when the list has as many entries as there are fixed drives.
    // Two SIDs unverified give three entries for two drives, so false; no fixed drive gives none
    // for none, so true.
    bool onePerDrive;
    std::vector<FakeDrive> drives = kNtfsAndFat;
    std::vector<std::pair<std::string, std::string>> links = {};  // link -> target, both on the disk
};

}  // namespace

TEST(RecycleFolderScan, FindsOneFolderPerDriveWhereTheLayoutPutsIt) {
    const ScanCase cases[] = {
        // A decoy deeper down, listed first by name, shows that no drive-wide search ran.
        {"the SID's folder under RECYCLER is taken as it is", {"S"}, true, {"C\\RECYCLER\\S"}, {"C\\deep\\S\\INFO2"},
         {"C\\RECYCLER\\S", "D\\Recycled"}, true},
        {"without verifying nothing on disk is looked at", {"S"}, false, {}, {},
         {"C\\RECYCLER\\S", "D\\Recycled"}, true},
        {"two SIDs unverified give two entries for one drive", {"S1", "S2"}, false, {}, {},
         {"C\\RECYCLER\\S1", "C\\RECYCLER\\S2", "D\\Recycled"}, false},
        {"a SID listed twice gives one entry", {"S", "S"}, false, {}, {}, {"C\\RECYCLER\\S", "D\\Recycled"}, true},
        {"only the second SID's folder is there", {"S1", "S2"}, true, {"C\\RECYCLER\\S2"}, {},
         {"C\\RECYCLER\\S2", "D\\Recycled"}, true},
        {"found deep below the root by its INFO2", {"S"}, true, {}, {"C\\a\\b\\c\\S\\INFO2"},
         {"C\\a\\b\\c\\S", "D\\Recycled"}, true},
        {"matched by its title, without the extension", {"S"}, true, {}, {"C\\m\\S.old\\INFO2"},
         {"C\\m\\S.old", "D\\Recycled"}, true},
        // Wine lists entries by name: p\S comes before p\zz, and p before q.
        {"a folder titled S without INFO2 ends its parent's search", {"S"}, true, {},
         {"C\\p\\S\\note.txt", "C\\p\\S\\deeper\\S\\INFO2", "C\\p\\zz\\S\\INFO2", "C\\q\\S\\INFO2"},
         {"C\\q\\S", "D\\Recycled"}, true},
        {"an NTFS drive without the folder gets no entry", {"S"}, true, {"C\\RECYCLER\\other"}, {"C\\x\\S"},
         {"D\\Recycled"}, false},
        {"no SIDs at all", {}, true, {"C\\RECYCLER\\S"}, {}, {"D\\Recycled"}, false},
        {"no fixed drive", {"S"}, true, {"A\\RECYCLER\\S"}, {}, {}, true,
         {{L"A:\\", DRIVE_REMOVABLE}, {L"N:\\", DRIVE_REMOTE}}},
        {"a volume that does not answer counts as FAT", {"S"}, true, {"C\\RECYCLER\\S"}, {}, {"C\\Recycled"}, true,
         {{L"C:\\", DRIVE_FIXED, 0, 0, false, L""}}},
        // Two links back to their parent make the tree endless; one leads where S lies.
        {"links and junctions are not followed", {"S"}, true, {"C\\loop"}, {"elsewhere\\S\\INFO2"},
         {"D\\Recycled"}, false, kNtfsAndFat,
         {{"C\\loop\\a", "C\\loop"}, {"C\\loop\\b", "C\\loop"}, {"C\\away", "elsewhere"}}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder disk;
        for (const std::string& folder : c.folders) std::filesystem::create_directories(disk / folder);
        for (const std::string& file : c.files) disk.WriteFile(file);
        std::vector<std::unique_ptr<SymbolicLink>> links;
        for (const auto& link : c.links) {
            links.push_back(std::make_unique<SymbolicLink>(disk / link.first, disk / link.second));
            ASSERT_TRUE(links.back()->made());
        }

        DriveTable drives(c.drives, disk.path());
        CStringList folders = List({"stale entry"});
        EXPECT_EQ(ScanRecycleFolders(drives, List(c.sids), c.verify, folders), c.onePerDrive);
        std::vector<std::string> expected;
        for (const std::string& folder : c.expected) expected.push_back(disk / folder);
        EXPECT_EQ(Items(folders), expected);
    }
}

TEST(RecycleFolderScan, AVolumeThatDoesNotAnswerHasNoFileSystemName) {
    EXPECT_EQ(SystemDrives().FileSystemName(L"Q:\\"), L"");
    EXPECT_EQ(SystemDrives().FileSystemName(L"C:\\"), L"NTFS");
}

namespace {

// Counts the scans a question reports, begun and over, in the order they come.
struct ScanReports {
    int begun = 0;
    int over = 0;
    bool overBeforeBegun = false;
    ScanReport Report() {
        // The callback points back at this object, so the ScanReports must outlive every call made
        // through it.
        return [this](bool scanning) {
            if (scanning) ++begun;
            else ++over;
            // Equal totals cannot show a wrong order. If "over" came first, over would be 1
            // against begun 0, and the flag stays set even when the totals even out later.
            if (over > begun) overBeforeBegun = true;
        };
    }
};

std::vector<std::string> OnDisk(const TempFolder& disk, const std::vector<std::string>& relative) {
    std::vector<std::string> paths;
    // A blank entry stays blank; joined to the disk's path it would no longer be the empty entry
    // that the row wants to list.
    for (const std::string& path : relative) paths.push_back(path.empty() ? path : disk / path);
    return paths;
}

}  // namespace

TEST(RecycleFolderWay, RescansWhenTheListNoLongerFitsAndTurnsToTheShellWhenNoScanFits) {
    const FakeDrive ntfsC{L"C:\\", DRIVE_FIXED, 0, 0, false, L"NTFS"}, fatD{L"D:\\", DRIVE_FIXED, 0, 0, false, L"FAT"};
    const FakeDrive fullE{L"E:\\", DRIVE_FIXED, 1, 10, false, L"NTFS"};
    const struct {
        const char* name;
        std::vector<FakeDrive> drives;
        std::vector<std::string> files;  // on the mapped disk
        std::vector<std::string> listed;
        bool empty;
        bool shell;
        std::vector<std::string> after;
        int scans;
    } cases[] = {
        {"a list that fits and holds a full folder", {ntfsC, fatD}, {"C\\RECYCLER\\S\\a", "C\\RECYCLER\\S\\b", "C\\RECYCLER\\S\\c"},
         {"C\\RECYCLER\\S", "D\\Recycled"}, false, false, {"C\\RECYCLER\\S", "D\\Recycled"}, 0},
        {"three fixed drives and a list of two: a scan runs first", {ntfsC, fatD, {L"E:\\", DRIVE_FIXED, 0, 0, false, L"FAT"}},
         {"C\\RECYCLER\\S\\a", "E\\Recycled\\a", "E\\Recycled\\b", "E\\Recycled\\c"}, {"C\\RECYCLER\\S", "D\\Recycled"},
         false, false, {"C\\RECYCLER\\S", "D\\Recycled", "E\\Recycled"}, 1},
        {"a listed folder gone: this call rescans and answers empty", {ntfsC, fatD},
         {"C\\RECYCLER\\S\\a", "D\\Recycled\\a", "D\\Recycled\\b", "D\\Recycled\\c"}, {"C\\RECYCLER\\gone", "D\\Recycled"},
         true, false, {"C\\RECYCLER\\S", "D\\Recycled"}, 1},
        // Not under RECYCLER, where an unverified scan would put it: only a search on disk finds it.
        {"a listed folder gone: the rescan looks on disk for the new one", {ntfsC, fatD},
         {"C\\moved\\S\\INFO2", "D\\Recycled\\a"}, {"C\\RECYCLER\\gone", "D\\Recycled"},
         true, false, {"C\\moved\\S", "D\\Recycled"}, 1},
        {"a full folder before the missing one decides first", {ntfsC, fatD},
         {"C\\RECYCLER\\S\\a", "C\\RECYCLER\\S\\b", "C\\RECYCLER\\S\\c"}, {"C\\RECYCLER\\S", "D\\Recycled"},
         false, false, {"C\\RECYCLER\\S", "D\\Recycled"}, 0},
        {"an empty entry counts as a missing folder", {ntfsC, fatD}, {"C\\RECYCLER\\S\\a", "D\\Recycled\\a"},
         {"", "D\\Recycled"}, true, false, {"C\\RECYCLER\\S", "D\\Recycled"}, 1},
        {"no folder on one NTFS drive: the shell answers from this call on", {ntfsC, fullE}, {"C\\RECYCLER\\S\\a"},
         {"C\\RECYCLER\\S"}, false, true, {"C\\RECYCLER\\S"}, 1},
        {"no fixed drive: empty, and the folder way stays", {{L"A:\\", DRIVE_REMOVABLE, 5, 5}}, {},
         {"C\\RECYCLER\\S"}, true, false, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder disk;
        for (const std::string& file : c.files) disk.WriteFile(file);
        std::filesystem::create_directories(disk / "D\\Recycled");
        DriveTable drives(c.drives, disk.path());
        ScanReports reports;
        const FolderScan scan{drives, [] { return List({"S"}); }};
        RecycleFolderState state{false, List(OnDisk(disk, c.listed))};

        EXPECT_EQ(IsRecycleBinEmptyByFolders(scan, ListFixedDrives(drives, false), state, reports.Report()), c.empty);
        EXPECT_EQ(state.askShell, c.shell);
        EXPECT_EQ(Items(state.recycleFolders), OnDisk(disk, c.after));
        // Every scan reported before it begins and once it is over, so the busy icon never stays.
        EXPECT_EQ(reports.begun, c.scans);
        EXPECT_EQ(reports.over, c.scans);
        EXPECT_FALSE(reports.overBeforeBegun);
    }
}
