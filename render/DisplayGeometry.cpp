// Where the monitors of the desktop are, so that the can and its label stay on a visible screen.
#include "DisplayGeometry.h"

#include <algorithm>
#include <functional>

namespace {

// Each device attached to the desktop whose current mode can be read, with its monitor's rectangle.
void ForEachDesktopMonitor(const DisplaySystem& displays, const std::function<void(const wchar_t*, const RECT&)>& visit) {
    DISPLAY_DEVICEW device{};
    device.cb = sizeof device;
    // The first index the system refuses ends the list; devices beyond it are not asked about.
    for (DWORD index = 0; displays.Device(index, &device); ++index) {
        if (!(device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)) continue;
        DEVMODEW mode{};
        mode.dmSize = sizeof mode;
        // Without its current mode a device has no place to give.
        if (!displays.CurrentMode(device.DeviceName, &mode)) continue;
        const LONG left = mode.dmPosition.x, top = mode.dmPosition.y;
        visit(device.DeviceName, RECT{left, top, left + LONG(mode.dmPelsWidth), top + LONG(mode.dmPelsHeight)});
    }
}

// A rectangle in 64 bits: a stored place near the end of the int range plus the can's size
// must not wrap around.
struct Box {
    long long left, top, right, bottom;

    long long Area() const { return right > left && bottom > top ? (right - left) * (bottom - top) : 0; }
    Box Intersect(const Box& o) const {
        return Box{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    // Squared distance between the two, 0 when they touch or overlap.
    long long DistanceSquared(const Box& o) const {
        const long long dx = std::max({0LL, o.left - right, left - o.right});
        const long long dy = std::max({0LL, o.top - bottom, top - o.bottom});
        return dx * dx + dy * dy;
    }
};

Box BoxOf(const RECT& r) { return Box{r.left, r.top, r.right, r.bottom}; }

// How much of the window the areas show together: monitors that show the same place (a cloned
// display) count it once.
long long ShownArea(const Box& window, const std::vector<Box>& areas) {
    std::vector<Box> parts;
    std::vector<long long> xs, ys;
    for (const Box& area : areas) {
        const Box part = window.Intersect(area);
        if (part.Area() == 0) continue;
        parts.push_back(part);
        xs.insert(xs.end(), {part.left, part.right});
        ys.insert(ys.end(), {part.top, part.bottom});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // The grid of all the parts' edges: each cell lies wholly inside a part or wholly outside it.
    long long shown = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Box cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            const bool inside = std::any_of(parts.begin(), parts.end(), [&](const Box& p) {
                return p.left <= cell.left && cell.right <= p.right && p.top <= cell.top && cell.bottom <= p.bottom;
            });
            if (inside) shown += cell.Area();
        }
    return shown;
}

// The start of a window of that length moved into [low, high) as little as it takes; the low
// end wins for a window longer than the range.
long long Within(long long start, long long length, long long low, long long high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

std::vector<RECT> DesktopMonitors(const DisplaySystem& displays) {
    std::vector<RECT> monitors;
    ForEachDesktopMonitor(displays, [&](const wchar_t*, const RECT& monitor) { monitors.push_back(monitor); });
    return monitors;
}

std::vector<RECT> DesktopWorkAreas(const DisplaySystem& displays) {
    std::vector<RECT> workAreas;
    ForEachDesktopMonitor(displays, [&](const wchar_t* deviceName, const RECT& monitor) {
        RECT workArea{};
        workAreas.push_back(displays.WorkArea(deviceName, &workArea) ? workArea : monitor);
    });
    return workAreas;
}

POINT ReachablePosition(POINT topLeft, SIZE size, const std::vector<RECT>& workAreas) {
    if (workAreas.empty()) return topLeft;
    const Box window{topLeft.x, topLeft.y, topLeft.x + static_cast<long long>(size.cx), topLeft.y + static_cast<long long>(size.cy)};
    std::vector<Box> areas;
    for (const RECT& area : workAreas) areas.push_back(BoxOf(area));
    // A quarter can be taken hold of and dragged back by the user.
    if (ShownArea(window, areas) * 4 >= window.Area()) return topLeft;

    const auto mostShown = std::max_element(areas.begin(), areas.end(), [&](const Box& a, const Box& b) {
        return window.Intersect(a).Area() < window.Intersect(b).Area();
    });
    if (window.Intersect(*mostShown).Area() > 0) {
        const Box& area = *mostShown;
        return POINT{LONG(Within(window.left, size.cx, area.left, area.right)),
                     LONG(Within(window.top, size.cy, area.top, area.bottom))};
    }
    // Lost from view: the corner where a can that comes back has always come back.
    const auto nearest = std::min_element(areas.begin(), areas.end(), [&](const Box& a, const Box& b) {
        return window.DistanceSquared(a) < window.DistanceSquared(b);
    });
    return BottomRightCorner(workAreas[size_t(nearest - areas.begin())], size.cx, size.cy);
}

POINT BottomRightCorner(const RECT& area, int width, int height) { return POINT{area.right - width, area.bottom - height}; }
