// The real Pailwick.exe, installed into a folder of its own and watched from outside.
#pragma once
#include "BuildFolder.h"
#include "TempFolder.h"
#include "Wait.h"
#include "framework/Handles.h"

#include <string>
#include <utility>
#include <vector>

using Environment = std::vector<std::pair<std::string, std::string>>;

class PailwickProcess {
public:
    // Copies the program (a path below the build folder) as <name>.exe, with the icon, sound and
    // language folders unless told not to.
    explicit PailwickProcess(std::string name = "Pailwick", bool withData = true, const char* program = "Pailwick.exe");
    // The same with its data, named in any script, into the folder `below` inside the test's own
    // (which it creates): as a user may install it, in a folder the system's code page cannot spell.
    PailwickProcess(const std::wstring& name, const std::wstring& below, const char* program = "Pailwick.exe");
    ~PailwickProcess();

    // The ASCII name; empty for a program named in any script.
    const std::string& name() const { return appName; }
    // The test's own folder: where the program is installed unless it was given a folder below it.
    const std::string& folder() const { return install.path(); }
    // Where the program is installed, in UTF-16.
    const std::wstring& installFolder() const { return place; }
    // The installed program file, in UTF-16.
    std::wstring ProgramPath() const;

    // Later starts run in this working folder instead of the program's own, as from a command
    // prompt or a shortcut without "Start in".
    void StartIn(const std::wstring& folder) { workingFolder = folder; }
    // A named desktop (one of the window station's) starts the program there instead of on this one.
    bool Start(const Environment& environment = {}, const char* desktop = nullptr);
    // The process's visible body window, or null when none appeared in time.
    HWND WaitForWindow(DWORD timeoutMilliseconds = 10000) const;
    // Start, then WaitForWindow; null when it did not start or no window came.
    HWND StartAndWaitForWindow();
    bool WaitForExit(DWORD timeoutMilliseconds = 10000) const;
    bool IsRunning() const { return WaitForExit(0) == false; }
    DWORD ExitCode() const;
    // Sends the Exit command and waits for the process to end.
    bool Exit(DWORD timeoutMilliseconds = 10000) const;
    DWORD Id() const { return processId; }

private:
    std::string appName;
    TempFolder install;
    std::wstring place;
    std::wstring workingFolder;
    std::wstring exeName;
    KernelHandle process;
    DWORD processId = 0;
};

// The body window of the given process: titled as the can and visible.
HWND FindBodyWindow(DWORD processId);
