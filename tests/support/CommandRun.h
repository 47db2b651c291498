// A program started with its command line as a script starts it, and watched until it ends.
#pragma once
#include "framework/Handles.h"

#include <windows.h>

#include <optional>
#include <string>

// Wine, on a busy machine, now and then loses a new process before it has run any of its own
// code and reports that as an internal error; the program is then not at fault and is started
// again. The CreateProcessW arguments as they stand; false when every attempt failed.
bool StartProcessWithRetries(std::wstring commandLine, void* environment, const wchar_t* folder, STARTUPINFOW& startup,
                             PROCESS_INFORMATION& info);

class CommandRun {
public:
    // commandLine: the program, quoted, and its arguments; run in the folder (the current one by default).
    explicit CommandRun(const std::wstring& commandLine, const wchar_t* folder = nullptr);
    bool Started() const { return bool(process); }
    DWORD Id() const { return processId; }
    // The exit code once it has ended; nothing when it runs on after the timeout.
    std::optional<DWORD> WaitForExitCode(DWORD timeoutMilliseconds = 30000) const;
    // Ends it outright if it runs on, and waits a while for it to be gone.
    void Terminate() const;

private:
    KernelHandle process;
    DWORD processId = 0;
};
