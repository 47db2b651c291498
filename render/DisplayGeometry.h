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

// True when the rectangle overlaps at least one monitor of the desktop; sharing only an edge
// is no overlap.
bool IsRectOnScreen(RECT rect, const DisplaySystem& displays = SystemDisplays());

// The top-left corner that puts a window of that size into the bottom-right corner of the area.
POINT BottomRightCorner(const RECT& area, int width, int height);
