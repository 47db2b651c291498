// The machine's own display devices, answered by the system.
#include "DisplaySystem.h"

#include "framework/Handles.h"

namespace {

using EnumDisplayDevicesProc = BOOL(WINAPI*)(LPCSTR device, DWORD index, PDISPLAY_DEVICEA record, DWORD flags);

class RealDisplays : public DisplaySystem {
public:
    bool Device(DWORD index, DISPLAY_DEVICEA* device) const override {
        // Looked up by name: systems before Windows 2000 have no such entry, and then there
        // are simply no monitors to list.
        Module user32(LoadLibraryA("USER32"));
        if (!user32) return false;
        auto enumDevices = reinterpret_cast<EnumDisplayDevicesProc>(
            reinterpret_cast<void*>(GetProcAddress(user32.get(), "EnumDisplayDevicesA")));
        return enumDevices && enumDevices(nullptr, index, device, 0);
    }
    bool CurrentMode(const char* deviceName, DEVMODEA* mode) const override {
        return EnumDisplaySettingsA(deviceName, ENUM_CURRENT_SETTINGS, mode);
    }
};

}  // namespace

const DisplaySystem& SystemDisplays() {
    static const RealDisplays displays;
    return displays;
}
