// What each of the program's switches does, in place of starting the can.
#pragma once
#include "CommandLine.h"

class CWinApp;

// The switch's exit code; the application's registry key must be set.
int RunSwitch(const Command& command, CWinApp& app);
