// Trimming the program's own working set, so it stays small while idle.
#include "WorkingSet.h"

#include "Handles.h"
#include "Trace.h"

#include <psapi.h>

void TrimWorkingSetOf(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    KernelHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId));
    // Only memory is at stake: a process that cannot be trimmed runs on as it is.
    if (!process) {
        TraceFailure("OpenProcess");
        return;
    }
    if (!EmptyWorkingSet(process.get())) TraceFailure("EmptyWorkingSet");
}
