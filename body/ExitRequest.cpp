// The message with which another start of the program (its /exit) asks the running can to end.
#include "ExitRequest.h"

UINT ExitRequestMessage(const std::wstring& appName) {
    return RegisterWindowMessageW((L"Orvo's " + appName + L" exit request").c_str());
}
