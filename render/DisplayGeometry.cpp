// Where the monitors of the desktop are, so that the can and its label stay on a visible screen.
#include "DisplayGeometry.h"

std::vector<RECT> DesktopMonitors(const DisplaySystem& displays) {
    std::vector<RECT> monitors;
    DISPLAY_DEVICEA device{};
    device.cb = sizeof device;
    // The first index the system refuses ends the list; devices beyond it are not asked about.
    for (DWORD index = 0; displays.Device(index, &device); ++index) {
        if (!(device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)) continue;
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        // Without its current mode a device has no place to give.
        if (!displays.CurrentMode(device.DeviceName, &mode)) continue;
        const LONG left = mode.dmPosition.x, top = mode.dmPosition.y;
        monitors.push_back(RECT{left, top, left + LONG(mode.dmPelsWidth), top + LONG(mode.dmPelsHeight)});
    }
    return monitors;
}

bool IsRectOnScreen(RECT rect, const DisplaySystem& displays) {
    for (const RECT& monitor : DesktopMonitors(displays)) {
        RECT overlap{};
        if (IntersectRect(&overlap, &monitor, &rect)) return true;
    }
    return false;
}

POINT BottomRightCorner(const RECT& area, int width, int height) { return POINT{area.right - width, area.bottom - height}; }
