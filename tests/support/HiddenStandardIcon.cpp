// The shell's record of the desktop's recycle-bin icon being hidden, read and set beside the program.
#include "HiddenStandardIcon.h"

#include "Failure.h"
#include "body/StandardIcon.h"
#include "framework/Handles.h"

std::optional<DWORD> HiddenStandardIcon() {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kHiddenDesktopIconsKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) return std::nullopt;
    RegKey key(opened);
    DWORD value = 0, bytes = sizeof value, type = 0;
    if (RegQueryValueExW(key.get(), kRecycleBinClassId, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

void SetHiddenStandardIcon(std::optional<DWORD> value) {
    RegDeleteKeyW(HKEY_CURRENT_USER, kHiddenDesktopIconsKey);
    if (!value) return;
    HKEY created = nullptr;
    SUPPORT_ASSERT_EQ(
        RegCreateKeyExW(HKEY_CURRENT_USER, kHiddenDesktopIconsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
        ERROR_SUCCESS);
    RegKey key(created);
    SUPPORT_ASSERT_EQ(
        RegSetValueExW(key.get(), kRecycleBinClassId, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*value), sizeof *value),
        ERROR_SUCCESS);
}
