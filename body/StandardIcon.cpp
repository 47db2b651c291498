// The desktop's own recycle-bin icon: where the shell records that it is hidden, and the refresh
// that makes the desktop read it again.
#include "StandardIcon.h"

#include "RegistryHelper.h"

#include "framework/Handles.h"
#include "framework/Trace.h"

HWND FindDesktopListView() {
    HWND window = FindWindowExW(nullptr, nullptr, L"Progman", L"Program Manager");
    if (window) window = FindWindowExW(window, nullptr, L"SHELLDLL_DefView", nullptr);
    if (window) window = FindWindowExW(window, nullptr, L"SysListView32", nullptr);
    return window;
}

void RefreshDesktop() {
    HWND listView = FindDesktopListView();
    if (!listView) return;
    // Posted, not sent: the desktop handles it in its own time, as the user's own key press.
    if (!PostMessageW(listView, WM_KEYDOWN, VK_F5, 0)) TraceFailure("PostMessageW");
}

void WriteHideTrashCan(DWORD value) {
    // A key that cannot be written (traced where it failed) does not stop the refresh: the
    // desktop shows whatever the shell has recorded.
    CRegistryHelper().SetDwordValue(HKEY_CURRENT_USER, kHiddenDesktopIconsKey, kRecycleBinClassId, value);
    RefreshDesktop();
}

void ForgetHideTrashCan(bool programHidIt) {
    HKEY opened = nullptr;
    // No key: no icon was ever hidden this way.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kHiddenDesktopIconsKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                      &opened) != ERROR_SUCCESS)
        return;
    const RegKey key(opened);
    const wchar_t* name = kRecycleBinClassId;
    DWORD type = 0, value = 1, bytes = sizeof value;
    const bool shown = RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) ==
                           ERROR_SUCCESS &&
                       type == REG_DWORD && bytes == sizeof value && value == 0;
    if (!programHidIt && !shown) return;
    const LSTATUS status = RegDeleteValueW(key.get(), name);
    if (status == ERROR_FILE_NOT_FOUND) return;
    if (status != ERROR_SUCCESS) {
        SetLastError(DWORD(status));
        TraceFailure("RegDeleteValueW");
        return;
    }
    RefreshDesktop();
}
