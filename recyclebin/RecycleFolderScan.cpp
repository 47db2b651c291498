// Finds the recycle folder of each fixed drive.
#include "RecycleFolderScan.h"

#include "FixedDrives.h"
#include "framework/FileFind.h"
#include "framework/Trace.h"

namespace {

void AddUnlisted(CStringList& folders, const std::wstring& folder) {
    if (!ListContains(folders, folder)) folders.AddTail(folder);
}

// A plain path matches the entry itself.
bool Exists(const std::wstring& path) {
    CFileFind find;
    return find.FindFile(path);
}

// Adds the NTFS drive's folder for the first SID that has one; without `verify`, every SID's.
void ListNtfsFolder(const std::wstring& rootFolder, const CStringList& sids, bool verify, CStringList& folders) {
    for (const std::wstring& sid : sids) {
        const std::wstring candidate = rootFolder + L"RECYCLER\\" + sid;
        if (!verify) {
            AddUnlisted(folders, candidate);
        } else if (Exists(candidate)) {
            AddUnlisted(folders, candidate);
            return;
        } else if (FindRecycleFolder(rootFolder, sid, folders)) {
            return;
        }
    }
}

}  // namespace

bool ScanRecycleFolders(const DriveSystem& drives, const CStringList& sids, bool verify, CStringList& folders) {
    folders.RemoveAll();
    int fixedDrives = 0;
    ForEachFixedDrive(drives, [&](const wchar_t* root) {
        const std::wstring rootFolder = drives.RootFolder(root);
        // A volume that does not answer has no name, so it is taken for a FAT drive.
        if (drives.FileSystemName(root) == L"NTFS")
            ListNtfsFolder(rootFolder, sids, verify, folders);
        else
            AddUnlisted(folders, rootFolder + L"Recycled");
        ++fixedDrives;
        return true;
    });
    return folders.GetCount() == fixedDrives;
}

bool FindRecycleFolder(const std::wstring& dir, const std::wstring& name, CStringList& folders) {
    // A drive root already ends in its backslash.
    const bool endsInSlash = !dir.empty() && dir.back() == L'\\';
    CFileFind find;
    bool more = find.FindFile(dir + (endsInSlash ? L"*.*" : L"\\*.*"));
    // A directory that cannot be listed holds nothing for the search; its siblings still count.
    if (!more) TraceFailure("FindFirstFileW");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots() || !find.IsDirectory()) continue;
        // A junction or link may lead back up the tree: following it could go round for ever.
        if (find.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        const std::wstring path = find.GetFilePath();
        if (find.GetFileTitle() == name) {
            if (!Exists(path + L"\\INFO2")) return false;
            AddUnlisted(folders, path);
            return true;
        }
        if (FindRecycleFolder(path, name, folders)) return true;
    }
    return false;
}
