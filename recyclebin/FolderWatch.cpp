// Change notices on the folders where the recycle bin keeps what it holds.
#include "FolderWatch.h"

#include "framework/Trace.h"

namespace {

// Names for entries made and removed; writes too, for a record of a deleted item (Wine's info
// file) that is created empty and filled afterwards.
constexpr DWORD kEntryChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring WithoutTrailingSlash(std::wstring path) {
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

// The folder itself when it exists, else its nearest existing parent; empty when neither is there.
std::wstring ExistingFolderOrParent(std::wstring path) {
    while (!path.empty() && !IsFolder(path)) {
        const size_t slash = path.find_last_of(L'\\');
        // A bare drive ("C:") that does not answer ends the climb.
        if (slash == std::wstring::npos || slash < 2) return std::wstring();
        path.erase(slash);
    }
    return path;
}

}  // namespace

void CFolderWatch::Watch(const std::vector<std::wstring>& folders) {
    entries.clear();
    watchesAll = true;
    for (const std::wstring& asked : folders) {
        const std::wstring folder = WithoutTrailingSlash(asked);
        const std::wstring existing = ExistingFolderOrParent(folder);
        Entry entry;
        if (!existing.empty()) {
            // Non-recursive: Wine does not report changes deep inside a recursive watch reliably.
            entry.notice.reset(FindFirstChangeNotificationW(existing.c_str(), FALSE, kEntryChanges));
            if (!entry.notice) TraceFailure("FindFirstChangeNotificationW");
        }
        entry.throughParent = existing != folder;
        if (!entry.notice) {
            watchesAll = false;
            continue;
        }
        entries.push_back(std::move(entry));
    }
}

std::vector<HANDLE> CFolderWatch::Handles() const {
    std::vector<HANDLE> handles;
    for (const Entry& entry : entries) handles.push_back(entry.notice.get());
    return handles;
}

bool CFolderWatch::Rearm(size_t index) {
    Entry& entry = entries[index];
    if (entry.throughParent) return true;
    if (FindNextChangeNotification(entry.notice.get())) return false;
    // The folder itself went away: watch again, through its parent.
    TraceFailure("FindNextChangeNotification");
    return true;
}
