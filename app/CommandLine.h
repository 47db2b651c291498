// The program's switches, as a script or an installer gives them, and what each ends with.
#pragma once
#include "body/Settings.h"

#include <string>
#include <vector>

enum class CommandSwitch { None, Exit, Remove, FirstStart, Help, Unknown };

struct Command {
    CommandSwitch what = CommandSwitch::None;
    // /firststart's values of the settings Startup and HideTrashCan.
    FirstStartValues firstStart;
};

// The arguments after the program's own path.
std::vector<std::wstring> CommandLineArguments();
// One switch, "/" or "-" before it, in any case; /firststart takes "Startup=" and "HideTrashCan="
// with 0, 1 or nothing (as an installer passes a property it was not given). Anything else is Unknown.
Command ParseCommandLine(const std::vector<std::wstring>& arguments);

// The text of the box that /? and an unknown switch show.
extern const wchar_t kSwitchesHelp[];

// The exit codes of a switch. An unknown switch is told apart from success, so that a script with
// a mistyped switch does not go on as though the can had ended.
constexpr int kSwitchDone = 0;
constexpr int kSwitchCanStillRuns = 1;
constexpr int kSwitchUnknown = 2;
