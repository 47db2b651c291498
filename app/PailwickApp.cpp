// The application object: one copy per executable name, GDI+ for its life, the can as its dialog.
#include "PailwickApp.h"
#include "RunningCan.h"
#include "RunningMark.h"
#include "Switches.h"

#include "dialogs/DialogSettings.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"
#include "render/DecoderWarmUp.h"
#include "res/resource.h"

namespace {
// Long enough for a worker to finish the step it is taking and see that its window is gone,
// short enough that nobody notices the wait at exit.
constexpr DWORD kWorkerThreadsWaitMilliseconds = 100;
}  // namespace

BOOL CPailwickApp::InitInstance() {
    SetRegistryKey(PAILWICK_COMPANY);
    // A switch runs in place of the can, beside a can that may be running.
    const Command command = ParseCommandLine(CommandLineArguments());
    if (command.what != CommandSwitch::None) {
        switchExitCode = RunSwitch(command, *this);
        return FALSE;
    }
    // The mutex is never closed: the system releases it when the process ends, which is exactly
    // when the next copy may start, and what another start's /exit waits for.
    if (!CreateMutexW(nullptr, TRUE, InstanceMutexName(AppName()).c_str()) || GetLastError() == ERROR_ALREADY_EXISTS)
        return FALSE;

    gdiplus.Startup();
    // Every picture the can shows is a PNG; the default one makes the decoder ready for any.
    if (!BeginDecoderWarmUp(kDefaultEmptyPicture)) TraceFailure("CreateThread");
    CWinApp::InitInstance();
    const RunningMark running(*this);
    body.DoModal();
    return FALSE;
}

int CPailwickApp::ExitInstance() {
    if (switchExitCode) return *switchExitCode;
    // Only the windows' own threads draw, but a worker still running (a drop, an emptying, the
    // start-up fade's clock) may yet hand a window a step; GDI+ goes once none runs. Should one
    // still run after the wait, GDI+ is left to the end of the process instead.
    if (WaitForWorkerThreads(kWorkerThreadsWaitMilliseconds))
        gdiplus.Shutdown();
    else
        gdiplus.Abandon();
    return CWinApp::ExitInstance();
}
