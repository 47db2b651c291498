// Writing a shell shortcut (.lnk) file.
#pragma once
#include <windows.h>

// Writes a shortcut at `linkPath` with these properties; `arguments` and `iconPath` may be null.
// COM must be initialised on the calling thread. Returns the save's result, or that of the first
// step that failed.
HRESULT CreateShortcut(const wchar_t* linkPath, const wchar_t* target, const wchar_t* description, const wchar_t* arguments,
                       const wchar_t* workingDirectory, const wchar_t* iconPath, int iconIndex, int showCommand);
