// Where the label stands: next to the pointer, kept on the pointer's monitor.
#include "LabelPlacement.h"

RECT PlaceLabelRect(float textWidth, float textHeight, POINT pointer, const std::vector<RECT>& monitors) {
    const int width = int(textWidth + 5), height = int(textHeight + 5);
    int x = pointer.x + 16, y = pointer.y + 16;
    for (const RECT& monitor : monitors) {
        // PtInRect: left and top inclusive, right and bottom exclusive.
        if (!PtInRect(&monitor, pointer)) continue;
        if (x < monitor.left) x = monitor.left;
        if (y < monitor.top) y = monitor.top;
        if (x + width > monitor.right) x = monitor.right - width;
        if (y + height > monitor.bottom) y = monitor.bottom - height;
        break;
    }
    return RECT{x, y, x + width, y + height};
}
