// The desktop's monitors as they were at the last rebuild, for the label to keep itself on one.
#pragma once
#include "DisplaySystem.h"

#include <windows.h>

#include <vector>

// Rebuilt and read on the can's thread: at a display change, and as the label is placed.
class MonitorList {
public:
    // Built from the displays, which must outlive the list, when first read: the program is made
    // before its first window, and asking for the monitors then would start the display driver
    // ahead of it.
    explicit MonitorList(const DisplaySystem& displays = SystemDisplays());
    MonitorList(const MonitorList&) = delete;
    MonitorList& operator=(const MonitorList&) = delete;

    // Lists the monitors afresh (the label's UpdateMonitors).
    void Update();
    // The monitors of the last rebuild (or of the first reading), in the order the system lists them.
    std::vector<RECT> Monitors() const;
    // Asked of the displays each time: a monitor's DPI changes without a display change.
    UINT DpiAt(POINT point) const { return displays.DpiAt(point); }

private:
    const DisplaySystem& displays;
    mutable std::vector<RECT> monitors;
    mutable bool built = false;
};
