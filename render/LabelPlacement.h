// Where the label stands: next to the pointer, kept on the pointer's monitor.
#pragma once
#include <windows.h>

#include <vector>

// The label's rectangle for a measured text: 5 pixels larger than the text, its top-left 16
// pixels right of and below the pointer, pushed back onto the first monitor that holds the
// pointer (left and top first, then right and bottom, so a label wider than its monitor sticks
// out on the left). Off every monitor, the pointer's offset stands unchanged.
RECT PlaceLabelRect(float textWidth, float textHeight, POINT pointer, const std::vector<RECT>& monitors);
