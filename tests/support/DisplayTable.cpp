// Display devices the machine does not have, listed the way the system lists its own.
#include "DisplayTable.h"

#include <cwchar>

namespace {

// The position in the table of a device name that Device gave out; past the end for any other.
size_t IndexOf(const wchar_t* deviceName) {
    const wchar_t prefix[] = L"\\\\.\\DISPLAY";
    const size_t length = ARRAYSIZE(prefix) - 1;
    if (std::wcsncmp(deviceName, prefix, length) != 0) return size_t(-1);
    return size_t(std::wcstol(deviceName + length, nullptr, 10)) - 1;
}

}  // namespace

bool DisplayTable::Device(DWORD index, DISPLAY_DEVICEW* device) const {
    if (index >= displays.size() || !displays[index].listed || device->cb != sizeof *device) return false;
    std::swprintf(device->DeviceName, ARRAYSIZE(device->DeviceName), L"\\\\.\\DISPLAY%lu", static_cast<unsigned long>(index + 1));
    device->StateFlags = displays[index].attached ? DISPLAY_DEVICE_ATTACHED_TO_DESKTOP : 0;
    return true;
}

bool DisplayTable::CurrentMode(const wchar_t* deviceName, DEVMODEW* mode) const {
    const size_t index = IndexOf(deviceName);
    if (index >= displays.size() || !displays[index].modeReadable || mode->dmSize != sizeof *mode) return false;
    const RECT& area = displays[index].area;
    mode->dmPosition = POINTL{area.left, area.top};
    mode->dmPelsWidth = DWORD(area.right - area.left);
    mode->dmPelsHeight = DWORD(area.bottom - area.top);
    mode->dmFields = DM_POSITION | DM_PELSWIDTH | DM_PELSHEIGHT;
    return true;
}

bool DisplayTable::WorkArea(const wchar_t* deviceName, RECT* area) const {
    const size_t index = IndexOf(deviceName);
    // Only a monitor of the desktop has one.
    if (index >= displays.size() || !displays[index].attached || !displays[index].workArea) return false;
    *area = *displays[index].workArea;
    return true;
}

UINT DisplayTable::DpiAt(POINT point) const {
    for (const FakeDisplay& display : displays)
        if (PtInRect(&display.area, point)) return display.dpi;
    return displays.empty() ? 96 : displays.front().dpi;
}

bool DisplayTable::ShowsAnyOf(const RECT& area) const {
    for (const FakeDisplay& display : displays) {
        if (!display.listed) return false;
        RECT shown{};
        if (display.attached && display.modeReadable && IntersectRect(&shown, &display.area, &area)) return true;
    }
    return false;
}

std::vector<FakeDisplay> TwoMonitorsSideBySide() {
    return {FakeDisplay{RECT{0, 0, 1280, 1024}}, FakeDisplay{RECT{1280, 0, 2560, 1024}}};
}
