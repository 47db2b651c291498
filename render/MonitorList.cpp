// The desktop's monitors as they were at the last rebuild, for the label to keep itself on one.
#include "MonitorList.h"

#include "DisplayGeometry.h"

MonitorList::MonitorList(const DisplaySystem& displaySystem) : displays(displaySystem) {}

void MonitorList::Update() {
    // Asked outside the lock: the enumeration is slow, and a reader meanwhile gets the old list.
    std::vector<RECT> fresh = DesktopMonitors(displays);
    std::lock_guard<std::mutex> guard(lock);
    monitors.swap(fresh);
    built = true;
}

std::vector<RECT> MonitorList::Monitors() const {
    std::lock_guard<std::mutex> guard(lock);
    if (!built) {
        monitors = DesktopMonitors(displays);
        built = true;
    }
    return monitors;
}
