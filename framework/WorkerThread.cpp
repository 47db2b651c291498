// The program's own worker threads, and the wait for their end.
#include "WorkerThread.h"

#include "Handles.h"
#include "Trace.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

// The handles of the threads started and not yet seen ended. Only the starting and the waiting
// threads touch this list, never the workers themselves: a worker left running at exit can then
// not meet the list half destroyed.
class WorkerThreads {
public:
    void Add(KernelHandle thread) {
        std::lock_guard<std::mutex> lock(mutex);
        ForgetEnded();
        threads.push_back(std::make_shared<KernelHandle>(std::move(thread)));
    }

    bool WaitAll(DWORD timeoutMilliseconds) {
        const DWORD start = GetTickCount();
        for (;;) {
            // Shared, so a handle stays open while it is waited for, even if another start
            // forgets it in between.
            std::vector<std::shared_ptr<KernelHandle>> running;
            {
                std::lock_guard<std::mutex> lock(mutex);
                ForgetEnded();
                running = threads;
            }
            if (running.empty()) return true;
            for (const auto& thread : running) {
                const DWORD spent = GetTickCount() - start;
                const DWORD left = spent < timeoutMilliseconds ? timeoutMilliseconds - spent : 0;
                if (WaitForSingleObject(thread->get(), left) != WAIT_OBJECT_0) return false;
            }
        }
    }

private:
    void ForgetEnded() {
        std::vector<std::shared_ptr<KernelHandle>> kept;
        for (auto& thread : threads)
            if (WaitForSingleObject(thread->get(), 0) != WAIT_OBJECT_0) kept.push_back(std::move(thread));
        threads.swap(kept);
    }

    std::mutex mutex;
    std::vector<std::shared_ptr<KernelHandle>> threads;
};

WorkerThreads workerThreads;

// Suspended, so the thread never runs a step at the wrong priority, and can be listed before it can end.
KernelHandle CreateSuspendedThread(ThreadProc proc, void* parameter, int priority) {
    KernelHandle thread(CreateThread(nullptr, 0, proc, parameter, CREATE_SUSPENDED, nullptr));
    // At the wrong priority the thread still does its work, only sooner or later than meant.
    if (thread && !SetThreadPriority(thread.get(), priority)) TraceFailure("SetThreadPriority");
    return thread;
}

}  // namespace

bool BeginWorkerThread(ThreadProc proc, void* parameter, int priority) {
    KernelHandle thread = CreateSuspendedThread(proc, parameter, priority);
    if (!thread) return false;
    const HANDLE started = thread.get();
    workerThreads.Add(std::move(thread));
    if (ResumeThread(started) == DWORD(-1)) TraceFailure("ResumeThread");
    return true;
}

bool BeginBackgroundThread(ThreadProc proc, void* parameter, int priority) {
    KernelHandle thread = CreateSuspendedThread(proc, parameter, priority);
    if (!thread) return false;
    if (ResumeThread(thread.get()) == DWORD(-1)) TraceFailure("ResumeThread");
    return true;
}

bool WaitForWorkerThreads(DWORD timeoutMilliseconds) { return workerThreads.WaitAll(timeoutMilliseconds); }
