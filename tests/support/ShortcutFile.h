// Reading a shortcut file back through the shell's own link object, and writing one as a user would.
#pragma once
#include "framework/Handles.h"

#include <optional>
#include <string>

struct ShortcutProperties {
    // The path of the link's item list, which the shell follows to start the target.
    std::wstring target;
    std::wstring workingDirectory;
    std::wstring description;
    std::wstring arguments;
    std::wstring iconPath;
    int iconIndex = -1;
    int showCommand = -1;
};

// Where the program's Startup shortcut belongs, asked of the shell here rather than of the
// program: the user's Startup folder (made when missing) and "Pailwick.lnk".
std::wstring StartupShortcutFile();

// A shortcut of the program's name in the Startup folder that a user made for `target`, starting
// in C:\; true when the shell wrote it.
bool WriteHandMadeShortcut(const std::wstring& target);

// The properties of the shortcut at `path`, or nothing when the shell cannot load it.
std::optional<ShortcutProperties> ReadShortcut(const std::wstring& path);

// Starts what the shortcut's item list names, in its working directory, as the shell starts a
// shortcut's target; the process, or an empty handle when the shell could not start it.
KernelHandle StartShortcutTarget(const std::wstring& path);
