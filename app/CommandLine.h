// The program's switches, as a script or an installer gives them, and what each ends with.
#pragma once
#include <string>
#include <vector>

enum class CommandSwitch { None, Exit, Remove, Help, Unknown };

// The arguments after the program's own path.
std::vector<std::wstring> CommandLineArguments();
// One switch alone, "/" or "-" before it, in any case; anything else is Unknown.
CommandSwitch ParseCommandLine(const std::vector<std::wstring>& arguments);

// The text of the box that /? and an unknown switch show.
extern const wchar_t kSwitchesHelp[];

// The exit codes of a switch. An unknown switch is told apart from success, so that a script with
// a mistyped switch does not go on as though the can had ended.
constexpr int kSwitchDone = 0;
constexpr int kSwitchCanStillRuns = 1;
constexpr int kSwitchUnknown = 2;
