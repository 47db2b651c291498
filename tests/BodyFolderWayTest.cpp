// The body's side of the folder way against the real registry: the scan that a profile without a
// folder list gets at start-up.
#include "body/BodyDlg.h"
#include "framework/Text.h"
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/DriveTable.h"
#include "support/ListItems.h"
#include "support/Profile.h"
#include "support/TempFolder.h"
#include "support/UserSids.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BodyFolderWay, AProfileWithoutAListGetsCandidatesAtStartUp) {
    constexpr char kAppName[] = "PailwickFolderWayTest";
    const struct {
        const char* name;
        std::vector<std::string> sids;
        int shellQuery;
        int drive;  // with Trash0 = "saved entry" when 1
        std::vector<std::string> folders;  // relative to the mapped disk, but for "saved entry"
        int shellAfter;
    } cases[] = {
        {"no list saved: candidates without touching the disk", {"S"}, 0, 0, {"C\\RECYCLER\\S", "D\\Recycled"}, 0},
        {"two SIDs for one NTFS drive turn to the shell", {"S1", "S2"}, 0, 0,
         {"C\\RECYCLER\\S1", "C\\RECYCLER\\S2", "D\\Recycled"}, 1},
        {"the shell way scans nothing", {"S"}, 1, 0, {}, 1},
        {"a saved list is read, not scanned", {"S"}, 0, 1, {"saved entry"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWinApp app{kAppName};
        app.SetRegistryKey(PAILWICK_COMPANY);
        Profile profile{kAppName};
        profile.SetInt("Status", "SHQueryRecycleBin", DWORD(c.shellQuery));
        profile.SetInt("Status", "Drive", DWORD(c.drive));
        if (c.drive) profile.SetString("Status", "Trash0", "saved entry");
        UserSids sids(c.sids);
        TempFolder disk;  // never made into drives: nothing may be looked for on it
        const DriveTable drives({{L"C:\\", DRIVE_FIXED, 0, 0, false, L"NTFS"}, {L"D:\\", DRIVE_FIXED, 0, 0, false, L"FAT"}},
                                disk / "absent");
        CBodyDlg body(app, drives);
        body.LoadSettings();

        std::vector<std::string> expected;
        for (const std::string& folder : c.folders)
            expected.push_back(folder == "saved entry" ? folder : disk / ("absent\\" + folder));
        EXPECT_EQ(Items(body.Settings().recycleFolders), expected);
        EXPECT_EQ(body.Settings().askShell, c.shellAfter);
        EXPECT_FALSE(body.Scanning());
    }
}
