// What the machine says about its display devices, behind one seam.
#pragma once
#include <windows.h>

class DisplaySystem {
public:
    virtual ~DisplaySystem() = default;
    // Fills the record for the device of that index among all adapters, as EnumDisplayDevicesW
    // does; false past the last device, or when the system offers no such enumeration.
    virtual bool Device(DWORD index, DISPLAY_DEVICEW* device) const = 0;
    // Fills the record with the device's current mode, as EnumDisplaySettingsW does.
    virtual bool CurrentMode(const wchar_t* deviceName, DEVMODEW* mode) const = 0;
    // Fills the area with the work area of the monitor the device shows (the monitor less the
    // taskbar and the bars docked on it), as GetMonitorInfo does; false when no monitor of the
    // desktop goes by that device's name.
    virtual bool WorkArea(const wchar_t* deviceName, RECT* area) const = 0;
    // The pixels per logical inch of the monitor nearest the point, as GetDpiForMonitor tells
    // them, or the screen's where the system has no such call.
    virtual UINT DpiAt(POINT point) const = 0;
    // Whether a monitor of the desktop shows any part of the area, as MonitorFromRect tells: a
    // question cheap enough for every poll, where listing the monitors is not.
    virtual bool ShowsAnyOf(const RECT& area) const = 0;
};

// The machine's own display devices.
const DisplaySystem& SystemDisplays();
