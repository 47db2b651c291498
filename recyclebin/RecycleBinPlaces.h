// Where the recycle bin keeps what it holds: the folders whose change notices show its changes.
#pragma once
#include "RecycleBinAnswer.h"

#include <string>
#include <vector>

struct BinPlaces {
    std::vector<std::wstring> folders;
    // Notices on these folders show every change of the bin, so a poll without one may be skipped.
    bool complete = false;
};

// Wine keeps the whole recycle bin in the freedesktop trash of the Unix user: its "files" and
// "info" folders, as Windows paths. Empty on Windows, where no such trash exists.
std::vector<std::wstring> WineTrashFolders();

// The folders of the way in force: the recycle folders while the folder way decides (complete
// when there is one per fixed drive), and Wine's trash where it exists (complete on its own).
BinPlaces FindBinPlaces(const RecycleFolderState& folders, int fixedDriveCount,
                        const std::vector<std::wstring>& wineTrash = WineTrashFolders());
