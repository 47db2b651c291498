// The machine's own drives, answered by the system.
#include "DriveSystem.h"

#include "framework/Trace.h"

namespace {

class RealDrives : public DriveSystem {
public:
    DWORD LogicalDriveStrings(DWORD length, char* buffer) const override {
        return GetLogicalDriveStringsA(length, buffer);
    }
    UINT DriveType(const char* root) const override { return GetDriveTypeA(root); }
    std::string FileSystemName(const char* root) const override {
        // Cleared first: a volume that does not answer must not leave an old name behind.
        char name[MAX_PATH + 1] = {};
        if (!GetVolumeInformationA(root, nullptr, 0, nullptr, nullptr, nullptr, name, sizeof name)) {
            TraceFailure("GetVolumeInformationA");
            return std::string();
        }
        return name;
    }
    HRESULT QueryRecycleBin(const char* root, SHQUERYRBINFO* info) const override {
        return SHQueryRecycleBinA(root, info);
    }
};

}  // namespace

std::shared_ptr<const DriveSystem> SharedSystemDrives() {
    // Whoever holds a copy keeps the drives alive after this one is destroyed at exit.
    static const std::shared_ptr<const DriveSystem> drives = std::make_shared<RealDrives>();
    return drives;
}

const DriveSystem& SystemDrives() { return *SharedSystemDrives(); }
