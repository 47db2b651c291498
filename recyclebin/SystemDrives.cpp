// The machine's own drives, answered by the system.
#include "DriveSystem.h"

#include "framework/BinRecords.h"
#include "framework/Trace.h"

#include <mutex>

namespace {

class RealDrives : public DriveSystem {
public:
    DWORD LogicalDriveStrings(DWORD length, wchar_t* buffer) const override {
        return GetLogicalDriveStringsW(length, buffer);
    }
    UINT DriveType(const wchar_t* root) const override { return GetDriveTypeW(root); }
    std::wstring FileSystemName(const wchar_t* root) const override {
        // Cleared first: a volume that does not answer must not leave an old name behind.
        wchar_t name[MAX_PATH + 1] = {};
        if (!GetVolumeInformationW(root, nullptr, 0, nullptr, nullptr, nullptr, name, MAX_PATH + 1)) {
            TraceFailure("GetVolumeInformationW");
            return std::wstring();
        }
        return name;
    }
    HRESULT QueryRecycleBin(const wchar_t* root, SHQUERYRBINFO* info) const override {
        const std::shared_lock<std::shared_mutex> reading(BinRecordsLock());
        return SHQueryRecycleBinW(root, info);
    }
};

}  // namespace

std::shared_ptr<const DriveSystem> SharedSystemDrives() {
    // Whoever holds a copy keeps the drives alive after this one is destroyed at exit.
    static const std::shared_ptr<const DriveSystem> drives = std::make_shared<RealDrives>();
    return drives;
}

const DriveSystem& SystemDrives() { return *SharedSystemDrives(); }
