// The body window and the monitors: the can stays where the user can reach it, after the
// display settings changed, at start-up, after a drag and after a change of its size.
#include "BodyDlg.h"

#include "framework/Trace.h"
#include "render/DisplayGeometry.h"
#include "res/resource.h"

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

POINT CBodyDlg::ReachableStoredPosition() const {
    // Saved on a monitor that is gone, the can would come up where no screen shows it.
    return ReachablePosition(settings.position, SIZE{settings.size, settings.size}, WorkAreas(displays));
}

// After the display settings changed, a drag, or a drawing that changed the can's extent.
void CBodyDlg::KeepReachable() {
    // Partly off the screen, the can stays where the user put it, as long as a quarter of it
    // can still be taken hold of; otherwise it comes back onto the nearest monitor.
    const RECT rect = GetWindowRect();
    const SIZE extent{rect.right - rect.left, rect.bottom - rect.top};
    const POINT place = ReachablePosition(POINT{rect.left, rect.top}, extent, WorkAreas(displays));
    if (place.x == rect.left && place.y == rect.top) return;
    MoveWindow(hwnd, place.x, place.y, extent.cx, extent.cy, TRUE);
}
