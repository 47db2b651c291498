// Starts a detached worker thread at a given priority.
#include "WorkerThread.h"

#include "Handles.h"

bool BeginWorkerThread(ThreadProc proc, void* parameter, int priority) {
    // Suspended first, so the thread never runs a step at the wrong priority.
    KernelHandle thread(CreateThread(nullptr, 0, proc, parameter, CREATE_SUSPENDED, nullptr));
    if (!thread) return false;
    SetThreadPriority(thread.get(), priority);
    ResumeThread(thread.get());
    return true;
}
