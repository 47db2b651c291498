// Linux commands from a test under Wine, for what Wine's own calls cannot make.
#pragma once
#include <string>

// The Linux path of a Windows path, empty when Wine cannot map it (UTF-8 under a UTF-8 locale).
std::string UnixPath(const std::wstring& path);
std::string UnixPath(const std::string& path);

// Starts /bin/sh -c with the command. Wine signals a Linux program's process handle as soon as it
// starts, so callers wait for what the command makes, not for the command.
bool StartLinuxCommand(const std::string& command);

// Runs the command with a file made at its end, and waits (up to 30 s) until that file is there.
bool RunLinuxCommand(const std::string& command);

// The text in double quotes, for a shell.
std::string Quoted(const std::string& text);
