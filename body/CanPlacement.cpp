// Where the can stands among the monitors.
#include "CanPlacement.h"

#include "framework/Trace.h"
#include "framework/Wnd.h"
#include "render/DisplayGeometry.h"

#include <vector>

namespace {

// The monitors' work areas, or the primary one's when the system lists no monitors.
std::vector<RECT> WorkAreas(const DisplaySystem& displays) {
    std::vector<RECT> workAreas = DesktopWorkAreas(displays);
    if (!workAreas.empty()) return workAreas;
    // Without a list of monitors the primary one is all there is to go by.
    RECT workArea{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0))
        workAreas.push_back(workArea);
    else
        TraceFailure("SystemParametersInfoW");
    return workAreas;
}

}  // namespace

POINT CCanPlacement::ReachableStored(POINT stored, int size) const {
    return ReachablePosition(stored, SIZE{size, size}, WorkAreas(displays));
}

void CCanPlacement::KeepReachable(HWND can) const {
    // Partly off the screen, the can stays where the user put it, as long as a quarter of it
    // can still be taken hold of; otherwise it comes back onto the nearest monitor.
    const RECT rect = WindowRectOf(can);
    const SIZE extent{rect.right - rect.left, rect.bottom - rect.top};
    const POINT place = ReachablePosition(POINT{rect.left, rect.top}, extent, WorkAreas(displays));
    if (place.x == rect.left && place.y == rect.top) return;
    MoveWindow(can, place.x, place.y, extent.cx, extent.cy, TRUE);
}

void CCanPlacement::OnDisplaysChanged(HWND can) const {
    label.UpdateMonitors();
    KeepReachable(can);
}

// Wine sends no display change when an output goes off, and a remote session's reconnect may not
// either: the can would stay on no screen for good. Whether a monitor shows the can is asked every
// time (about 0.1 ms here, steadier than listing the monitors' work areas, 0.1 to 1 ms:
// scripts/bench.sh poll); only a can that none shows is brought in.
void CCanPlacement::OnPoll(HWND can) const {
    if (!displays.ShowsAnyOf(WindowRectOf(can))) OnDisplaysChanged(can);
}
