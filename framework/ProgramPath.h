// Where the running program stands, and its own files found there whatever the working folder.
#pragma once
#include <string>

// The running program's file, read whole however long its path; empty when the system cannot say.
std::wstring RunningProgramPath();
// The folder part of a program path: everything before its last backslash, empty without one.
std::wstring ProgramFolder(const std::wstring& programPath);
// The running program's folder, where its pictures, sounds and language files stand.
std::wstring RunningProgramFolder();
// A path as the program opens its own files: a relative one below the running program's folder,
// so that a start from any working folder (a command prompt, a shortcut without "Start in", a
// scheduler) finds them; an absolute one (a drive, a UNC name, a rooted path) and an empty one as
// they are.
std::wstring InProgramFolder(const std::wstring& path);
// The same below the given folder, which InProgramFolder takes from the running program.
std::wstring InFolder(const std::wstring& folder, const std::wstring& path);
