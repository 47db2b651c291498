// The desktop's monitors as they were at the last rebuild, for the label to keep itself on one.
#include "MonitorList.h"

#include "DisplayGeometry.h"

MonitorList::MonitorList(const DisplaySystem& displaySystem) : displays(displaySystem) {}

void MonitorList::Update() {
    monitors = DesktopMonitors(displays);
    built = true;
}

std::vector<RECT> MonitorList::Monitors() const {
    if (!built) {
        monitors = DesktopMonitors(displays);
        built = true;
    }
    return monitors;
}
