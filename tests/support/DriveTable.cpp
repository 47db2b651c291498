// Drives the machine does not have, for the drive seam.
#include "DriveTable.h"

#include "framework/Text.h"

#include <algorithm>
#include <stdexcept>

DriveTable::DriveTable(std::vector<FakeDrive> table, const std::string& disk)
    : drives(std::move(table)), diskFolder(Widen(disk)) {}

DWORD DriveTable::LogicalDriveStrings(DWORD length, wchar_t* buffer) const {
    std::wstring list;
    {
        std::lock_guard<std::mutex> hold(lock);
        for (const FakeDrive& d : drives) list.append(d.root).push_back(L'\0');
    }
    if (list.size() + 1 > length) return DWORD(list.size() + 1);
    std::copy(list.begin(), list.end(), buffer);
    buffer[list.size()] = L'\0';
    return DWORD(list.size());
}

std::wstring DriveTable::RootFolder(const wchar_t* root) const {
    if (diskFolder.empty()) return root;
    return diskFolder + L"\\" + std::wstring(1, root[0]) + L"\\";
}

HRESULT DriveTable::QueryRecycleBin(const wchar_t* root, SHQUERYRBINFO* info) const {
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

FakeDrive DriveTable::Find(const wchar_t* root) const {
    std::lock_guard<std::mutex> hold(lock);
    for (const FakeDrive& d : drives)
        if (std::wstring(d.root) == root) return d;
    // A drive that went while a walk was on its way answers as no drive at all.
    return FakeDrive{root, DRIVE_NO_ROOT_DIR};
}
