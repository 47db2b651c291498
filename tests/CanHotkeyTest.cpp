// The can's keyboard shortcut as the hotkey control holds it: its modifiers for the system, and
// its name in the keyboard's own words.
#include "body/CanHotkey.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// A keyboard whose layout names its keys in German, as the system would.
std::wstring GermanKeys(UINT key, bool extended) {
    switch (key) {
    case VK_CONTROL: return L"Strg";
    case VK_SHIFT: return L"Umschalt";
    case VK_MENU: return L"Alt";
    case VK_DELETE: return extended ? L"Entf" : L"Komma (Ziffernblock)";
    case VK_F12: return L"F12";
    case 'R': return L"R";
    }
    return L"";
}

int Hotkey(UINT key, UINT flags) { return int((flags << 8) | key); }

}  // namespace

TEST(CanHotkey, NamesTheShortcutInTheKeyboardsOwnWordsModifiersFirst) {
    const struct { int hotkey; const wchar_t* name; UINT modifiers; } cases[] = {
        {Hotkey('R', HOTKEYF_CONTROL | HOTKEYF_ALT), L"Strg+Alt+R", MOD_CONTROL | MOD_ALT},
        {Hotkey(VK_F12, HOTKEYF_SHIFT), L"Umschalt+F12", MOD_SHIFT},
        {Hotkey(VK_F12, HOTKEYF_ALT | HOTKEYF_SHIFT | HOTKEYF_CONTROL), L"Strg+Umschalt+Alt+F12",
         MOD_CONTROL | MOD_SHIFT | MOD_ALT},
        // The extended flag tells the block's Delete from the keypad's.
        {Hotkey(VK_DELETE, HOTKEYF_CONTROL | HOTKEYF_EXT), L"Strg+Entf", MOD_CONTROL},
        {Hotkey(VK_DELETE, HOTKEYF_CONTROL), L"Strg+Komma (Ziffernblock)", MOD_CONTROL},
        // A key without a name in the layout is told by its number.
        {Hotkey(0xB3, HOTKEYF_ALT), L"Alt+#179", MOD_ALT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortcutName(c.hotkey, GermanKeys), c.name);
        EXPECT_EQ(ShortcutModifiers(c.hotkey), c.modifiers) << c.hotkey;
        EXPECT_EQ(ShortcutKey(c.hotkey), UINT(c.hotkey & 0xFF));
    }
}
