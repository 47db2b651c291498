// A popup menu written out as text, so a test can compare what a menu holds in one string.
#include "MenuOutline.h"

namespace {

void AppendItems(HMENU menu, const std::wstring& indent, std::wstring& outline) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text / sizeof text[0];
        GetMenuItemInfoW(menu, UINT(i), TRUE, &item);
        if (item.fType & MFT_SEPARATOR) {
            // Separators count as greyed; that says nothing about the menu.
            outline += indent + L"-\n";
            continue;
        }
        outline += indent + text + (item.hSubMenu ? std::wstring() : L" " + std::to_wstring(item.wID));
        if (item.fState & MFS_DEFAULT) outline += L" default";
        if (item.fState & MFS_CHECKED) outline += L" checked";
        if (item.fState & MFS_GRAYED) outline += L" grayed";
        outline += L"\n";
        if (item.hSubMenu) AppendItems(item.hSubMenu, indent + L"  ", outline);
    }
}

}  // namespace

std::wstring MenuOutline(HMENU menu) {
    std::wstring outline;
    AppendItems(menu, L"", outline);
    return outline;
}
