// Finds the recycle folder of each fixed drive.
#include "RecycleFolderScan.h"

#include "FixedDrives.h"
#include "framework/FileFind.h"
#include "framework/Text.h"
#include "framework/Trace.h"

namespace {

void AddUnlisted(CStringList& folders, const std::string& folder) {
    if (!ListContains(folders, folder)) folders.AddTail(folder);
}

// A plain path matches the entry itself.
bool Exists(const std::string& path) {
    CFileFind find;
    return find.FindFile(Widen(path));
}

// Adds the NTFS drive's folder for the first SID that has one; without `verify`, every SID's.
void ListNtfsFolder(const std::string& rootFolder, const CStringList& sids, bool verify, CStringList& folders) {
    for (const std::string& sid : sids) {
        const std::string candidate = rootFolder + "RECYCLER\\" + sid;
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
    ForEachFixedDrive(drives, [&](const char* root) {
        const std::string rootFolder = drives.RootFolder(root);
        // A volume that does not answer has no name, so it is taken for a FAT drive.
        if (drives.FileSystemName(root) == "NTFS")
            ListNtfsFolder(rootFolder, sids, verify, folders);
        else
            AddUnlisted(folders, rootFolder + "Recycled");
        ++fixedDrives;
        return true;
    });
    return folders.GetCount() == fixedDrives;
}

bool FindRecycleFolder(const std::string& dir, const std::string& name, CStringList& folders) {
    // A drive root already ends in its backslash.
    const bool endsInSlash = !dir.empty() && dir.back() == '\\';
    CFileFind find;
    bool more = find.FindFile(Widen(dir + (endsInSlash ? "*.*" : "\\*.*")));
    // A directory that cannot be listed holds nothing for the search; its siblings still count.
    if (!more) TraceFailure("FindFirstFileW");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots() || !find.IsDirectory()) continue;
        // A junction or link may lead back up the tree: following it could go round for ever.
        if (find.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        // The folders are listed in 8-bit text, as the profile keeps them.
        const std::string path = Narrow(find.GetFilePath());
        if (Narrow(find.GetFileTitle()) == name) {
            if (!Exists(path + "\\INFO2")) return false;
            AddUnlisted(folders, path);
            return true;
        }
        if (FindRecycleFolder(path, name, folders)) return true;
    }
    return false;
}
