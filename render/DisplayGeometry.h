// Where the monitors of the desktop are, so that the can and its label stay on a visible screen.
#pragma once
#include "DisplaySystem.h"

#include <windows.h>

#include <vector>

// The rectangles of the display devices attached to the desktop, in virtual-screen coordinates
// (negative left of or above the primary monitor), in the order the system lists them.
// Mirroring drivers and inactive outputs are left out, and so is a device whose current mode
// cannot be read. Empty when the system offers no enumeration.
std::vector<RECT> DesktopMonitors(const DisplaySystem& displays = SystemDisplays());

// The work areas of the same monitors in the same order: each monitor less the taskbar and the
// bars docked on it, or the whole monitor where the system names no work area for it.
std::vector<RECT> DesktopWorkAreas(const DisplaySystem& displays = SystemDisplays());

// The top-left corner at which a window of that place and size can be reached: its own while at
// least a quarter of it lies on the work areas. Otherwise it moves, as little as it takes, into
// the work area that holds most of it; one that no work area shows at all goes into the
// bottom-right corner of the nearest. Sharing only an edge shows nothing. With no work areas it
// stays.
POINT ReachablePosition(POINT topLeft, SIZE size, const std::vector<RECT>& workAreas);

// The top-left corner that puts a window of that size into the bottom-right corner of the area.
POINT BottomRightCorner(const RECT& area, int width, int height);
