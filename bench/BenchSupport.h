// What the benchmark's tables share besides the clock and the trash: a window and the processes
// they start.
#pragma once
#include "support/CommandRun.h"

#include <windows.h>

#include <string>

// A visible layered tool window of this process, as the can's.
HWND CreateLayeredWindow(int size);

// A program a table starts and ends again: the can by its Exit command, as a user ends it, and
// any other outright.
class BenchProcess {
public:
    BenchProcess(const std::wstring& commandLine, const std::wstring& folder, bool exitsByCommand);
    ~BenchProcess();
    BenchProcess(const BenchProcess&) = delete;
    BenchProcess& operator=(const BenchProcess&) = delete;

    // The process's first visible top-level window, waited for; null when none came.
    HWND Window() const;

private:
    CommandRun run;
    bool exitsByCommand;
};
