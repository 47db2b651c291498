// The program's private window messages: each its own number, and none that a dialog manager, a
// control or the system may send for something else.
#include "res/resource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <set>

TEST(PrivateMessages, AreDistinctAndInTheApplicationsOwnRange) {
    const struct { const char* name; UINT number; } messages[] = {
        {"WM_MOVETOBOTTOM", WM_MOVETOBOTTOM},
        {"WM_RECYCLEBINANSWER", WM_RECYCLEBINANSWER},
        {"WM_BINANNOUNCED", WM_BINANNOUNCED},
        {"WM_DRIVEANNOUNCED", WM_DRIVEANNOUNCED},
        {"WM_DROPDONE", WM_DROPDONE},
        {"WM_KEEPREACHABLE", WM_KEEPREACHABLE},
        {"WM_RECYCLEBINEMPTIED", WM_RECYCLEBINEMPTIED},
        {"WM_FOLDERSCAN", WM_FOLDERSCAN},
        {"WM_SEARCHICONCALLBACK", WM_SEARCHICONCALLBACK},
        {"WM_IMAGEDROP", WM_IMAGEDROP},
    };
    std::set<UINT> seen;
    for (const auto& m : messages) {
        // WM_USER up to WM_APP is the window class's own range: a dialog's DM_GETDEFID,
        // DM_SETDEFID and DM_REPOSITION live there. From 0xC000 on are registered messages.
        EXPECT_GE(m.number, UINT(WM_APP)) << m.name;
        EXPECT_LT(m.number, 0xC000u) << m.name;
        EXPECT_TRUE(seen.insert(m.number).second) << m.name << " shares its number";
    }
}
