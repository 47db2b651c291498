// Drives the machine does not have, for the drive seam: their types, file systems and recycle bins.
#pragma once
#include "recyclebin/DriveSystem.h"

#include <mutex>
#include <string>
#include <vector>

struct FakeDrive {
    const wchar_t* root;
    UINT type;
    LONGLONG items = 0;
    LONGLONG bytes = 0;
    bool fails = false;  // the recycle-bin query fails and leaves rubbish in the record
    const wchar_t* fileSystem = L"NTFS";
};

// A worker's thread may ask while the test changes the drives.
class DriveTable : public DriveSystem {
public:
    // With a disk folder, drive C:\ lies in its subfolder C, and so on; without, at the real root.
    explicit DriveTable(std::vector<FakeDrive> table, const std::string& disk = std::string());

    DWORD LogicalDriveStrings(DWORD length, wchar_t* buffer) const override;
    UINT DriveType(const wchar_t* root) const override { return Find(root).type; }
    std::wstring FileSystemName(const wchar_t* root) const override { return Find(root).fileSystem; }
    std::wstring RootFolder(const wchar_t* root) const override;
    HRESULT QueryRecycleBin(const wchar_t* root, SHQUERYRBINFO* info) const override;

    // A drive came or went: the table from now on.
    void SetDrives(std::vector<FakeDrive> table);

    // The roots whose recycle bins were asked, in order. Read it only while no worker asks.
    mutable std::vector<std::wstring> asked;

private:
    FakeDrive Find(const wchar_t* root) const;
    mutable std::mutex lock;
    std::vector<FakeDrive> drives;
    std::wstring diskFolder;
};
