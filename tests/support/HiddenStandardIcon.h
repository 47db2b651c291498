// The shell's record of the desktop's recycle-bin icon being hidden, read and set beside the program.
#pragma once
#include <windows.h>

#include <optional>

// The value the shell keeps for the recycle bin's desktop icon (1 hidden, 0 shown), or nothing.
std::optional<DWORD> HiddenStandardIcon();
// Writes the value; nothing deletes the whole key, as on a system that never hid an icon.
void SetHiddenStandardIcon(std::optional<DWORD> value);
