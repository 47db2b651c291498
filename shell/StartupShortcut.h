// The shortcut to the program in the user's Startup folder, which makes it start with Windows.
#pragma once
#include <string>

// The shortcut's path: the Startup folder (created when missing) and "Pailwick.lnk"; empty when
// the shell cannot name the folder.
std::wstring StartupShortcutPath();
// True when an entry of the shortcut's name stands in the Startup folder; its target is not read.
bool StartupShortcutExists();
// Non-zero writes (or overwrites) the shortcut to the running program, starting in its folder;
// zero deletes it.
void SetStartupShortcut(int create);
// Deletes the shortcut only when it starts this very program: one of the same name that the user
// made for something else stays.
void RemoveOwnStartupShortcut();
// Brings the Startup folder in line with the setting: writes the shortcut when it should be there
// and is missing, deletes it when it should not be there and starts this very program. An
// existing one is otherwise left as it is.
void BringStartupShortcutInLine(int startup);
