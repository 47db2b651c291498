// Where the recycle bin keeps what it holds: the folders whose change notices show its changes.
#include "RecycleBinPlaces.h"


#include <windows.h>

#include <cwchar>
#include <iterator>

namespace {

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH * 2] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, DWORD(std::size(value)));
    return length && length < std::size(value) ? std::wstring(value, length) : std::wstring();
}

// The Unix data folder as a Windows path, the way Wine's own trash finds it: $XDG_DATA_HOME, else
// ~/.local/share. Wine hides $HOME from Windows programs but gives the home folder as WINEHOMEDIR.
std::wstring WineDataFolder() {
    using DosFileName = WCHAR*(CDECL*)(const char*);
    // Only Wine's kernel32 has this export; on Windows the lookup fails and there is no trash.
    const auto toDos = reinterpret_cast<DosFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
    if (!toDos) return std::wstring();
    char unixPath[MAX_PATH * 2] = {};
    const DWORD length = GetEnvironmentVariableA("XDG_DATA_HOME", unixPath, sizeof unixPath);
    if (length && length < sizeof unixPath) {
        WCHAR* dos = toDos(unixPath);
        if (!dos) return std::wstring();
        std::wstring folder(dos);
        HeapFree(GetProcessHeap(), 0, dos);
        return folder;
    }
    std::wstring home = Environment(L"WINEHOMEDIR");
    const std::wstring ntPrefix = L"\\??\\";
    if (home.compare(0, ntPrefix.size(), ntPrefix) == 0) home.erase(0, ntPrefix.size());
    return home.empty() ? std::wstring() : home + L"\\.local\\share";
}

}  // namespace

std::vector<std::wstring> WineTrashFolders() {
    const std::wstring data = WineDataFolder();
    if (data.empty()) return {};
    return {data + L"\\Trash\\files", data + L"\\Trash\\info"};
}

std::vector<std::wstring> ShellBinFolders(const DriveSystem& system, const FixedDriveList& drives,
                                          const std::wstring& sid, BinLayout layout) {
    std::vector<std::wstring> folders;
    if (sid.empty()) return folders;
    for (const FixedDrive& drive : drives) {
        const std::wstring root = system.RootFolder(drive.root.c_str());
        if (layout == BinLayout::Vista) {
            folders.push_back(root + L"$Recycle.Bin\\" + sid);
            continue;
        }
        // As the folder way's scan tells them apart: NTFS by its exact name.
        const bool ntfs = drive.fileSystem == L"NTFS";
        if (ntfs || drive.fileSystem.empty()) folders.push_back(root + L"RECYCLER\\" + sid);
        if (!ntfs) folders.push_back(root + L"Recycled");
    }
    return folders;
}

namespace {

void AddOnce(std::vector<std::wstring>& folders, const std::wstring& folder) {
    for (const std::wstring& listed : folders)
        if (_wcsicmp(listed.c_str(), folder.c_str()) == 0) return;
    folders.push_back(folder);
}

}  // namespace

BinPlaces FindBinPlaces(const RecycleFolderState& folders, int fixedDriveCount, const std::vector<std::wstring>& wineTrash,
                        const std::vector<std::wstring>& shellBin) {
    BinPlaces places;
    if (!folders.askShell) {
        bool everyDrive = folders.recycleFolders.GetCount() == fixedDriveCount;
        for (const std::wstring& folder : folders.recycleFolders) {
            if (folder.empty()) everyDrive = false;
            else AddOnce(places.folders, folder);
        }
        places.complete = everyDrive;
    } else {
        for (const std::wstring& folder : shellBin) AddOnce(places.folders, folder);
        places.complete = !shellBin.empty();
    }
    for (const std::wstring& folder : wineTrash) AddOnce(places.folders, folder);
    if (!wineTrash.empty()) places.complete = true;
    return places;
}
