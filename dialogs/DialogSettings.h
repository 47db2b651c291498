// The settings that the settings dialog shows and hands back, each with its default.
#pragma once
#include <string>

constexpr wchar_t kDefaultEmptyPicture[] = L"icon\\empty.png";
constexpr wchar_t kDefaultFullPicture[] = L"icon\\full.png";
constexpr wchar_t kDefaultSound[] = L"sound\\Recycle.wav";

// Where the can stands among the windows; stored, and listed in the settings dialog, by its number.
enum class WindowLevel : int { Bottom = 0, Normal = 1, Top = 2 };

struct DialogSettings {
    int size = 128;
    int alpha = 255;
    std::wstring emptyPicture = kDefaultEmptyPicture;
    std::wstring fullPicture = kDefaultFullPicture;
    int sound = 1;
    std::wstring emptySound = kDefaultSound;
    std::wstring fullSound = kDefaultSound;
    WindowLevel windowLevel = WindowLevel::Bottom;
    int noMove = 0;
    int toolTip = 0;
    // Stored without one, it follows the system's version; see ReadCanSettings.
    int useShellQuery = 0;
    int startup = 1;
    int hideTrashCan = 0;
    // The keyboard shortcut to the can, as the hotkey control holds it: the virtual key in the low
    // byte, HOTKEYF_ flags in the high byte; 0, the default, for none.
    int hotkey = 0;
};
