// The body window after the display settings changed: the can stays where some monitor shows it.
#include "BodyDlg.h"

#include "framework/Trace.h"
#include "render/DisplayGeometry.h"

void CBodyDlg::KeepOnScreen() {
    // Dragged partly off the screen, the can stays; only a can that no monitor shows any more
    // (a monitor unplugged, the layout changed) comes back.
    const RECT rect = GetWindowRect();
    if (IsRectOnScreen(rect, displays)) return;
    RECT workArea{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0)) {
        TraceFailure("SystemParametersInfoA");
        return;
    }
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const POINT corner = BottomRightCorner(workArea, width, height);
    MoveWindow(hwnd, corner.x, corner.y, width, height, TRUE);
}
