// Writing a shell shortcut (.lnk) file and reading where one leads.
#pragma once
#include <windows.h>

#include <string>

// Writes a shortcut at `linkPath` with these properties; `arguments` and `iconPath` may be null.
// COM must be initialised on the calling thread. Returns the save's result, or that of the first
// step that failed.
HRESULT CreateShortcut(const wchar_t* linkPath, const wchar_t* target, const wchar_t* description, const wchar_t* arguments,
                       const wchar_t* workingDirectory, const wchar_t* iconPath, int iconIndex, int showCommand);
// The path the shortcut at `linkPath` starts, from its item list; empty when the shell cannot load
// it or it leads to no file-system path. COM must be initialised on the calling thread.
std::wstring ShortcutTarget(const wchar_t* linkPath);
