// The can's context menu on the screen.
#include "MenuOpening.h"
#include "MenuPlacement.h"

#include "framework/Trace.h"
#include "framework/Wnd.h"

// Measures the menu at the DPI found at the can's centre, because MenuPoint needs its size to
// place a menu opened from the keyboard, then tracks it there.
void CMenuOpening::Open(HMENU menu, HWND can, HWND owner, POINT point) {
    const RECT rect = WindowRectOf(can);
    const UINT dpi = displays.DpiAt(POINT{rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2});
    const POINT at = MenuPoint(point, rect, PopupMenuSize(menu, dpi));
    darkness.BeforeMenu();
    if (!TrackPopupMenu(menu, 0, at.x, at.y, 0, owner, nullptr)) TraceFailure("TrackPopupMenu");
}
