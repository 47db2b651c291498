// Drives the machine does not have, for the drive seam.
#include "DriveTable.h"

#include <algorithm>
#include <stdexcept>

DriveTable::DriveTable(std::vector<FakeDrive> table, std::string disk) : drives(std::move(table)), diskFolder(std::move(disk)) {}

DWORD DriveTable::LogicalDriveStrings(DWORD length, char* buffer) const {
    std::string list;
    {
        std::lock_guard<std::mutex> hold(lock);
        for (const FakeDrive& d : drives) list.append(d.root).push_back('\0');
    }
    if (list.size() + 1 > length) return DWORD(list.size() + 1);
    std::copy(list.begin(), list.end(), buffer);
    buffer[list.size()] = '\0';
    return DWORD(list.size());
}

std::string DriveTable::RootFolder(const char* root) const {
    if (diskFolder.empty()) return root;
    return diskFolder + "\\" + std::string(1, root[0]) + "\\";
}

HRESULT DriveTable::QueryRecycleBin(const char* root, SHQUERYRBINFO* info) const {
    const FakeDrive d = Find(root);
    {
        std::lock_guard<std::mutex> hold(lock);
        asked.push_back(root);
    }
    if (info->cbSize != sizeof *info) return E_INVALIDARG;
    if (d.fails) {
        // What a broken shell may leave behind; none of it may be counted.
        info->i64NumItems = 999;
        info->i64Size = 999999;
        return E_FAIL;
    }
    info->i64NumItems = d.items;
    info->i64Size = d.bytes;
    return S_OK;
}

void DriveTable::SetDrives(std::vector<FakeDrive> table) {
    std::lock_guard<std::mutex> hold(lock);
    drives = std::move(table);
}

FakeDrive DriveTable::Find(const char* root) const {
    std::lock_guard<std::mutex> hold(lock);
    for (const FakeDrive& d : drives)
        if (std::string(d.root) == root) return d;
    // A drive that went while a walk was on its way answers as no drive at all.
    return FakeDrive{root, DRIVE_NO_ROOT_DIR};
}
