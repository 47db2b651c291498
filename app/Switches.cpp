// What each of the program's switches does, in place of starting the can.
#include "Switches.h"
#include "RunningCan.h"

#include "body/Removal.h"
#include "body/Settings.h"
#include "framework/Trace.h"
#include "framework/WinApp.h"
#include "shell/StartupShortcut.h"

#include <windows.h>

namespace {

// A can saves its settings and fades out within a second or two; ten is for a busy machine.
constexpr DWORD kCanEndMilliseconds = 10000;

int ShowSwitches(int exitCode) {
    MessageBoxW(nullptr, kSwitchesHelp, L"Pailwick",
                MB_OK | (exitCode == kSwitchDone ? MB_ICONINFORMATION : MB_ICONWARNING));
    return exitCode;
}

int Remove(CWinApp& app) {
    // The running can saves its settings as it ends: what they say about the icon is then current.
    if (!EndRunningCan(app.AppName(), kCanEndMilliseconds)) return kSwitchCanStillRuns;
    const bool hidTheIcon = ReadCanSettings(app, ThisMachine()).hideStandardIcon != 0;
    if (!RemoveFromComputer(app, hidTheIcon)) TraceFailure("DeleteProfile");
    return kSwitchDone;
}

// After a silent installation nothing starts the can before the next sign-in, which the Startup
// shortcut is there for; the can itself would write it only at its first start.
int FirstStart(CWinApp& app, const FirstStartValues& values) {
    WriteFirstStartValues(app, values);
    BringStartupShortcutInLine(ReadCanSettings(app, ThisMachine()).startWithWindows);
    return kSwitchDone;
}

}  // namespace

int RunSwitch(const Command& command, CWinApp& app) {
    switch (command.what) {
    case CommandSwitch::Exit:
        return EndRunningCan(app.AppName(), kCanEndMilliseconds) ? kSwitchDone : kSwitchCanStillRuns;
    case CommandSwitch::Remove:
        return Remove(app);
    case CommandSwitch::FirstStart:
        return FirstStart(app, command.firstStart);
    case CommandSwitch::Help:
        return ShowSwitches(kSwitchDone);
    case CommandSwitch::Unknown:
        return ShowSwitches(kSwitchUnknown);
    case CommandSwitch::None:
        break;
    }
    // Without a switch the can starts instead.
    return kSwitchDone;
}
