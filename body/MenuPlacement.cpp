// Where the can's context menu opens.
#include "MenuPlacement.h"

#include "framework/Handles.h"
#include "framework/Trace.h"

#include <algorithm>

POINT MenuPoint(POINT requested, const RECT& can, SIZE menu) {
    if (requested.x != -1 || requested.y != -1) return requested;
    const bool fits = menu.cx <= can.right - can.left && menu.cy <= can.bottom - can.top;
    if (fits) return POINT{can.left, can.top};
    return POINT{can.left + (can.right - can.left) / 2, can.top + (can.bottom - can.top) / 2};
}

SIZE PopupMenuSize(HMENU menu, UINT dpi) {
    const WindowDC screen(nullptr);
    const int systemDpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
    const auto scaled = [&](int value) { return systemDpi > 0 ? MulDiv(value, int(dpi), systemDpi) : value; };
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) TraceFailure("SystemParametersInfoW");
    metrics.lfMenuFont.lfHeight = scaled(metrics.lfMenuFont.lfHeight);
    metrics.lfMenuFont.lfWidth = scaled(metrics.lfMenuFont.lfWidth);
    const FontHandle font(CreateFontIndirectW(&metrics.lfMenuFont));
    const SelectGuard selected(screen.get(), font.get());
    const int row = scaled(GetSystemMetrics(SM_CYMENUSIZE));
    // The check mark's column before the text, the gap and the submenu arrow's column after it,
    // and the frame: rather too wide than too narrow, so the corner is chosen only where the menu
    // surely fits on the can.
    const int margins = scaled(3 * GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXFIXEDFRAME));
    SIZE size{0, scaled(2 * GetSystemMetrics(SM_CYFIXEDFRAME))};
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[260] = {};
        if (GetMenuStringW(menu, UINT(i), text, int(sizeof text / sizeof text[0]), MF_BYPOSITION) == 0) {
            size.cy += row / 2;
            continue;
        }
        RECT extent{};
        DrawTextW(screen.get(), text, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        size.cx = std::max(size.cx, LONG(extent.right - extent.left + margins));
        size.cy += std::max(row, int(extent.bottom - extent.top));
    }
    return size;
}
