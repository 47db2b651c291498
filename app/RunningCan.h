// The can of this program name that runs already: the single-instance lock that tells, and its
// ending from another start of the program.
#pragma once
#include <windows.h>

#include <string>

// The single-instance lock's name for the program name.
std::wstring InstanceMutexName(const std::wstring& appName);
// Asks the running can of the name to end as its Exit does. True once none runs (at once when none
// did), false when one still runs after the timeout.
bool EndRunningCan(const std::wstring& appName, DWORD timeoutMilliseconds);
