// The can's keyboard shortcut: registered for the session, named as the keyboard names it.
#include "CanHotkey.h"

#include "framework/Trace.h"

#include <commctrl.h>

// Turns the hotkey control's packed value into a system-wide shortcut and into the name shown for
// it. Register, Change and Unregister share registeredOn, set only once RegisterHotKey has
// succeeded, so it tells Unregister whether there is anything to release. ShortcutName gets its
// key names from the function handed to it, such as the one SystemKeyNames returns.
UINT ShortcutModifiers(int hotkey) {
    const UINT flags = (UINT(hotkey) >> 8) & 0xFF;
    // The bits differ between the two sets: HOTKEYF_SHIFT is 1 and HOTKEYF_ALT 4, but MOD_ALT is 1
    // and MOD_SHIFT 4.
    return ((flags & HOTKEYF_ALT) ? MOD_ALT : 0) | ((flags & HOTKEYF_CONTROL) ? MOD_CONTROL : 0) |
           ((flags & HOTKEYF_SHIFT) ? MOD_SHIFT : 0);
}

KeyNames SystemKeyNames() {
    return [](UINT virtualKey, bool extended) {
        const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
        wchar_t name[64] = {};
        // Laid out like a key message's lParam: scan code 0x4B with the extended bit gives
        // 0x014B0000, the left arrow rather than the keypad's 4.
        const LONG keyData = LONG((scanCode << 16) | (extended ? 1u << 24 : 0u));
        if (scanCode == 0 || GetKeyNameTextW(keyData, name, int(sizeof name / sizeof name[0])) == 0)
            return std::wstring();
        return std::wstring(name);
    };
}

std::wstring ShortcutName(int hotkey, const KeyNames& names) {
    const UINT flags = (UINT(hotkey) >> 8) & 0xFF;
    std::wstring name;
    const struct { UINT flag; UINT key; } modifiers[] = {
        {HOTKEYF_CONTROL, VK_CONTROL}, {HOTKEYF_SHIFT, VK_SHIFT}, {HOTKEYF_ALT, VK_MENU}};
    for (const auto& modifier : modifiers)
        if (flags & modifier.flag) name += names(modifier.key, false) + L"+";
    const UINT key = ShortcutKey(hotkey);
    std::wstring keyName = names(key, (flags & HOTKEYF_EXT) != 0);
    // A key the layout has no name for (a media key) is told by its number.
    if (keyName.empty()) keyName = L"#" + std::to_wstring(key);
    return name + keyName;
}

CCanHotkey::Outcome CCanHotkey::Register(HWND window, int hotkey) {
    // RegisterHotKey would keep an older shortcut with the same identifier beside the new one.
    Unregister();
    if (ShortcutKey(hotkey) == 0) return Outcome::None;
    if (!RegisterHotKey(window, kId, ShortcutModifiers(hotkey), ShortcutKey(hotkey))) {
        TraceFailure("RegisterHotKey");
        return Outcome::Taken;
    }
    registeredOn = window;
    return Outcome::Registered;
}

bool CCanHotkey::Change(HWND window, int wanted, int previous) {
    if (Register(window, wanted) != Outcome::Taken) return true;
    Register(window, previous);
    return false;
}

void CCanHotkey::Unregister() {
    if (!registeredOn) return;
    if (!UnregisterHotKey(registeredOn, kId)) TraceFailure("UnregisterHotKey");
    registeredOn = nullptr;
}
