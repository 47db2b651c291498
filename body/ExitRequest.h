// The message with which another start of the program (its /exit) asks the running can to end.
#pragma once
#include <windows.h>

#include <string>

// Registered under the program's name, so that only the can of that name answers it, as Exit.
UINT ExitRequestMessage(const std::wstring& appName);
