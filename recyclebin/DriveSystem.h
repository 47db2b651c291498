// What the machine says about its drives and their recycle bins, behind one seam.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

class DriveSystem {
public:
    virtual ~DriveSystem() = default;
    // Fills the buffer as GetLogicalDriveStringsW does and returns the same length.
    virtual DWORD LogicalDriveStrings(DWORD length, wchar_t* buffer) const = 0;
    virtual UINT DriveType(const wchar_t* root) const = 0;
    // The drive's file system name ("NTFS", "FAT32"), empty when the volume does not answer.
    virtual std::wstring FileSystemName(const wchar_t* root) const = 0;
    // Where the drive's root (C:\ for drive C) is found on disk, ending in a backslash: the root itself
    // on a real machine; a test maps it into a folder of its own.
    virtual std::wstring RootFolder(const wchar_t* root) const { return root; }
    // Fills the record for the drive's recycle bin as SHQueryRecycleBinW does.
    virtual HRESULT QueryRecycleBin(const wchar_t* root, SHQUERYRBINFO* info) const = 0;
};

// The machine's own drives.
const DriveSystem& SystemDrives();
// The same, for an owner that may outlive the end of main: a thread still asking at exit.
std::shared_ptr<const DriveSystem> SharedSystemDrives();
