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
    bool playSounds = true;
    std::wstring emptySound = kDefaultSound;
    std::wstring fullSound = kDefaultSound;
    WindowLevel windowLevel = WindowLevel::Bottom;
    // A drag no longer moves the can.
    bool lockedPosition = false;
    // Resting the pointer on the can brings the label with the bin's count and size.
    bool showTrashInformation = false;
    // Ask the shell what the bin holds, rather than read the recycle folders. Stored without one,
    // it follows the system's version; see ReadCanSettings.
    bool askShell = false;
    // A shortcut in the Startup folder starts the program with Windows.
    bool startWithWindows = true;
    // The desktop's own recycle-bin icon is hidden.
    bool hideStandardIcon = false;
    // The keyboard shortcut to the can, as the hotkey control holds it: the virtual key in the low
    // byte, HOTKEYF_ flags in the high byte; 0, the default, for none.
    int hotkey = 0;
};
