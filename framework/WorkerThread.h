// The program's own worker threads: started at a priority, and known until they have ended, so
// that the application can wait for them before it shuts down what they use (GDI+).
#pragma once
#include <windows.h>

using ThreadProc = DWORD(WINAPI*)(void* parameter);

// Runs proc(parameter) on a new thread at the given priority. The thread counts as the
// program's own until it has ended. Returns false when no thread could be started; nothing then
// runs, and whatever parameter points to is still the caller's.
bool BeginWorkerThread(ThreadProc proc, void* parameter, int priority);

// Runs proc(parameter) on a new thread at the given priority that the application does not wait
// for: only for a thread that uses nothing the application shuts down (no GDI+) and holds
// everything it reads, so that it may run on at exit until the process ends. Returns false when
// no thread could be started; whatever parameter points to is then still the caller's.
bool BeginBackgroundThread(ThreadProc proc, void* parameter, int priority);

// Waits until every thread started by BeginWorkerThread has ended (threads started meanwhile
// included), for at most about the given time. True when none is left. It only waits: a thread
// that must end soon checks its own reason to stop at every step (its window gone, a flag).
bool WaitForWorkerThreads(DWORD timeoutMilliseconds);
