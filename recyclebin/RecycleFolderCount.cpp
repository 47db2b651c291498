// The folder way of asking whether the recycle bin is empty: count what the recycle folders hold.
#include "RecycleFolderCount.h"

#include "framework/FileFind.h"

namespace {

constexpr int kFullAt = 5;

// The folder's entries counted up to `limit`, or -1 when the folder cannot be searched.
int CountEntriesUpTo(const std::wstring& folder, int limit) {
    if (folder.empty()) return -1;
    CFileFind find;
    if (!find.FindFile(folder + L"\\*.*")) return -1;
    // The step that answers "no more" has still moved onto the last entry, so steps = entries.
    int count = 0;
    bool more = true;
    while (more && count < limit) {
        more = find.FindNextFile();
        ++count;
    }
    return count;
}

}  // namespace

FolderVerdict InspectRecycleFolders(const CStringList& folders) {
    for (const std::wstring& folder : folders) {
        const int entries = CountEntriesUpTo(folder, kFullAt);
        if (entries < 0) return FolderVerdict::Unreadable;
        if (entries >= kFullAt) return FolderVerdict::Full;
    }
    return FolderVerdict::Empty;
}
