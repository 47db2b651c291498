// Drives the machine does not have, for the drive seam: their types, file systems and recycle bins.
#pragma once
#include "recyclebin/DriveSystem.h"

#include <string>
#include <vector>

struct FakeDrive {
    const char* root;
    UINT type;
    LONGLONG items = 0;
    LONGLONG bytes = 0;
    bool fails = false;  // the recycle-bin query fails and leaves rubbish in the record
    const char* fileSystem = "NTFS";
};

class DriveTable : public DriveSystem {
public:
    // With a disk folder, drive C:\ lies in its subfolder C, and so on; without, at the real root.
    explicit DriveTable(std::vector<FakeDrive> table, std::string disk = std::string());

    DWORD LogicalDriveStrings(DWORD length, char* buffer) const override;
    UINT DriveType(const char* root) const override { return Find(root).type; }
    std::string FileSystemName(const char* root) const override { return Find(root).fileSystem; }
    std::string RootFolder(const char* root) const override;
    HRESULT QueryRecycleBin(const char* root, SHQUERYRBINFO* info) const override;

    // The roots whose recycle bins were asked, in order.
    mutable std::vector<std::string> asked;

private:
    const FakeDrive& Find(const char* root) const;
    std::vector<FakeDrive> drives;
    std::string diskFolder;
};
