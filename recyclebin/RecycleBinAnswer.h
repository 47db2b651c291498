// What one recycle-bin question starts from and what it answers.
#pragma once
#include "RecycleBinQuery.h"
#include "framework/StringList.h"

#include <functional>

// The folder way's state: a question may change it, when a scan rebuilds the list or turns to
// the shell for good.
struct RecycleFolderState {
    bool askShell = true;
    CStringList recycleFolders;
};

// Told by a question, on the thread that runs it, that a search for the recycle folders begins
// (true) or is over (false), so that whoever asked can show meanwhile that the can is busy.
using ScanReport = std::function<void(bool scanning)>;

struct RecycleBinAnswer {
    // The number of the newest request the question had taken when it began.
    unsigned number = 0;
    bool empty = true;
    bool hasTotals = false;
    RecycleBinTotals totals;
    // As the question left it.
    RecycleFolderState folders;
};
