// The machine's own drives, answered by the system.
#include "DriveSystem.h"

namespace {

class RealDrives : public DriveSystem {
public:
    DWORD LogicalDriveStrings(DWORD length, char* buffer) const override {
        return GetLogicalDriveStringsA(length, buffer);
    }
    UINT DriveType(const char* root) const override { return GetDriveTypeA(root); }
    std::string FileSystemName(const char* root) const override {
        char name[MAX_PATH + 1] = {};
        if (!GetVolumeInformationA(root, nullptr, 0, nullptr, nullptr, nullptr, name, sizeof name)) return std::string();
        return name;
    }
    HRESULT QueryRecycleBin(const char* root, SHQUERYRBINFO* info) const override {
        return SHQueryRecycleBinA(root, info);
    }
};

}  // namespace

const DriveSystem& SystemDrives() {
    static const RealDrives drives;
    return drives;
}
