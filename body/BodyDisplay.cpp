// The body window and the monitors: the can stays where the user can reach it, after the
// display settings changed, at start-up, after a drag and after a change of its size.
#include "BodyDlg.h"

#include "framework/Trace.h"
#include "render/DisplayGeometry.h"
#include "res/resource.h"

std::vector<RECT> CBodyDlg::WorkAreas() const {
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

void CBodyDlg::KeepReachable() {
    // Partly off the screen, the can stays where the user put it, as long as a quarter of it
    // can still be taken hold of; otherwise it comes back onto the nearest monitor.
    const RECT rect = GetWindowRect();
    const SIZE extent{rect.right - rect.left, rect.bottom - rect.top};
    const POINT place = ReachablePosition(POINT{rect.left, rect.top}, extent, WorkAreas());
    if (place.x == rect.left && place.y == rect.top) return;
    MoveWindow(hwnd, place.x, place.y, extent.cx, extent.cy, TRUE);
}

LRESULT CBodyDlg::OnKeepReachable() {
    KeepReachable();
    return 0;
}
