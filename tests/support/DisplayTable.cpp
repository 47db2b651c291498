// Display devices the machine does not have, listed the way the system lists its own.
#include "DisplayTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool DisplayTable::Device(DWORD index, DISPLAY_DEVICEA* device) const {
    if (index >= displays.size() || !displays[index].listed || device->cb != sizeof *device) return false;
    std::snprintf(device->DeviceName, sizeof device->DeviceName, "\\\\.\\DISPLAY%lu", static_cast<unsigned long>(index + 1));
    device->StateFlags = displays[index].attached ? DISPLAY_DEVICE_ATTACHED_TO_DESKTOP : 0;
    return true;
}

bool DisplayTable::CurrentMode(const char* deviceName, DEVMODEA* mode) const {
    const char prefix[] = "\\\\.\\DISPLAY";
    if (std::strncmp(deviceName, prefix, sizeof prefix - 1) != 0) return false;
    const size_t index = size_t(std::atoi(deviceName + sizeof prefix - 1)) - 1;
    if (index >= displays.size() || !displays[index].modeReadable || mode->dmSize != sizeof *mode) return false;
    const RECT& area = displays[index].area;
    mode->dmPosition = POINTL{area.left, area.top};
    mode->dmPelsWidth = DWORD(area.right - area.left);
    mode->dmPelsHeight = DWORD(area.bottom - area.top);
    mode->dmFields = DM_POSITION | DM_PELSWIDTH | DM_PELSHEIGHT;
    return true;
}

std::vector<FakeDisplay> TwoMonitorsSideBySide() {
    return {FakeDisplay{RECT{0, 0, 1280, 1024}}, FakeDisplay{RECT{1280, 0, 2560, 1024}}};
}
