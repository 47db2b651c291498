// Reads the context menu of a running Pailwick.exe from outside, through a hook library in its
// window thread (MenuReaderHook.cpp).
#pragma once
#include "framework/Handles.h"

#include <functional>
#include <string>
#include <vector>

constexpr wchar_t kMenuReaderClass[] = L"PailwickTestMenuReader";
// The kinds of report the hook sends, as WM_COPYDATA's dwData.
constexpr ULONG_PTR kMenuOpened = 0;
constexpr ULONG_PTR kMenuClosed = 1;

// A message the test posts into the open menu: a character (a mnemonic, or '\r' to choose) or a key.
struct MenuKey {
    UINT message;
    WPARAM code;
};
constexpr MenuKey kMenuChoose{WM_CHAR, '\r'};
constexpr MenuKey kMenuDown{WM_KEYDOWN, VK_DOWN};
constexpr MenuKey kMenuClose{WM_KEYDOWN, VK_ESCAPE};
constexpr MenuKey MenuMnemonic(char letter) { return MenuKey{WM_CHAR, WPARAM(letter)}; }

class MenuReader {
public:
    // Hooks the window thread of the body window.
    explicit MenuReader(HWND body);
    ~MenuReader();
    MenuReader(const MenuReader&) = delete;
    MenuReader& operator=(const MenuReader&) = delete;

    bool Hooked() const { return hook != nullptr; }
    // Right-clicks the can, waits for its menu's outline (empty when none came in time), types
    // the keys into the menu and waits for it to close.
    std::wstring Open(const std::vector<MenuKey>& keys);
    // The same, with the menu asked for by `request` (a real right-click somewhere).
    std::wstring Open(const std::function<void()>& request, const std::vector<MenuKey>& keys);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Handles this thread's messages until the flag is set or 10 s have passed.
    static void WaitFor(const bool& flag);

    HWND body;
    HWND window = nullptr;
    HMODULE library = nullptr;
    HHOOK hook = nullptr;
    std::wstring received;
    bool opened = false;
    bool closed = false;
};
