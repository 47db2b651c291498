// The keyboard shortcut that brings the can forward with its menu open: set in the settings
// dialog, registered with the system for the session, and named the way the keyboard names it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

// The hotkey control's value: the virtual key in the low byte, HOTKEYF_ flags in the high byte;
// 0 for none.
constexpr UINT ShortcutKey(int hotkey) { return UINT(hotkey) & 0xFF; }
// RegisterHotKey's MOD_ flags for the control's HOTKEYF_ ones.
UINT ShortcutModifiers(int hotkey);

// The name of a key as the keyboard's layout gives it; `extended`: the key of that name beside the
// main block (the arrows, Insert, Delete...).
using KeyNames = std::function<std::wstring(UINT virtualKey, bool extended)>;
KeyNames SystemKeyNames();
// "Ctrl+Alt+R", in the keyboard's own names.
std::wstring ShortcutName(int hotkey, const KeyNames& names);

class CCanHotkey {
public:
    enum class Outcome { None, Registered, Taken };

    CCanHotkey() = default;
    CCanHotkey(const CCanHotkey&) = delete;
    CCanHotkey& operator=(const CCanHotkey&) = delete;

    // Replaces the shortcut registered for the window; 0 registers none. Taken: another program
    // holds it, and none is registered now.
    Outcome Register(HWND window, int hotkey);
    // The shortcut the settings changed to, unless another program holds it: false then, and the
    // one before is registered again.
    bool Change(HWND window, int wanted, int previous);
    void Unregister();
    // The identifier of the window's WM_HOTKEY.
    static constexpr int kId = 1;

private:
    HWND registeredOn = nullptr;
};
