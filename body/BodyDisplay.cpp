// The body window and the monitors: the can stays where the user can reach it, after the
// display settings changed, at start-up, after a drag, after a change of its size, and when its
// monitor went without a word.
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

void CBodyDlg::OnDisplaysChanged() {
    label.UpdateMonitors();
    KeepReachable();
}

// On the poll's timer. Wine sends no display change when an output goes off, and a remote
// session's reconnect may not either: the can would stay on no screen for good. Whether a
// monitor shows the can is asked every time (about 0.1 ms here, steadier than listing the
// monitors' work areas, 0.1 to 1 ms: scripts/bench.sh poll); only a can that none shows is
// brought in.
void CBodyDlg::CheckReachable() {
    if (!displays.ShowsAnyOf(GetWindowRect())) OnDisplaysChanged();
}
