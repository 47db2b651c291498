// Display devices the machine does not have, listed the way the system lists its own.
#pragma once
#include "render/DisplaySystem.h"

#include <optional>
#include <string>
#include <vector>

struct FakeDisplay {
    RECT area;  // position and size of the current mode
    bool attached = true;
    bool modeReadable = true;
    // False makes the system refuse this index, which ends every enumeration there.
    bool listed = true;
    // The monitor less its taskbar; none: the system names no work area for this device.
    std::optional<RECT> workArea = std::nullopt;
    // Pixels per logical inch of its monitor.
    UINT dpi = 96;
};

class DisplayTable : public DisplaySystem {
public:
    explicit DisplayTable(std::vector<FakeDisplay> table = {}) : displays(std::move(table)) {}

    bool Device(DWORD index, DISPLAY_DEVICEW* device) const override;
    bool CurrentMode(const wchar_t* deviceName, DEVMODEW* mode) const override;
    bool WorkArea(const wchar_t* deviceName, RECT* area) const override;
    // That of the first display whose area holds the point, else of the first display.
    UINT DpiAt(POINT point) const override;
    // Any attached display before the first the system refuses, whose mode is read, meets the area.
    bool ShowsAnyOf(const RECT& area) const override;

    // Changed as the user plugs monitors in and out.
    std::vector<FakeDisplay> displays;
};

// The layout of two monitors side by side: the primary at (0, 0)-(1280, 1024), the second to its right.
std::vector<FakeDisplay> TwoMonitorsSideBySide();
