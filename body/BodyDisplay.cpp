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

// Where the window belongs: partly off the screen, the can stays where the user put it, as long
// as a quarter of it can still be taken hold of; otherwise it comes back onto the nearest monitor.
POINT ReachablePlace(const RECT& window, const DisplaySystem& displays) {
    return ReachablePosition(POINT{window.left, window.top}, SIZE{window.right - window.left, window.bottom - window.top},
                             WorkAreas(displays));
}

}  // namespace

POINT CBodyDlg::ReachableStoredPosition() const {
    // Saved on a monitor that is gone, the can would come up where no screen shows it.
    return ReachablePosition(settings.position, SIZE{settings.size, settings.size}, WorkAreas(displays));
}

// After the display settings changed, a drag, or a drawing that changed the can's extent.
void CBodyDlg::KeepReachable() {
    const RECT rect = GetWindowRect();
    const POINT place = ReachablePlace(rect, displays);
    if (place.x == rect.left && place.y == rect.top) return;
    MoveWindow(hwnd, place.x, place.y, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

bool CBodyDlg::IsReachable() const {
    const RECT rect = GetWindowRect();
    const POINT place = ReachablePlace(rect, displays);
    return place.x == rect.left && place.y == rect.top;
}

void CBodyDlg::OnDisplaysChanged() {
    label.UpdateMonitors();
    KeepReachable();
}

// On the poll's timer. Wine sends no display change when an output goes off, and a remote
// session's reconnect may not either: the can would stay on no screen for good. Listing the
// monitors' work areas costs a fraction of the poll (scripts/bench.sh); only a can that cannot
// be reached is moved.
void CBodyDlg::CheckReachable() {
    if (!IsReachable()) OnDisplaysChanged();
}
