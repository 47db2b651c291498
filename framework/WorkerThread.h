// Starts a detached worker thread at a given priority.
#pragma once
#include <windows.h>

using ThreadProc = DWORD(WINAPI*)(void* parameter);

// The thread runs on its own; nobody waits for it. Returns false when it could not be started.
bool BeginWorkerThread(ThreadProc proc, void* parameter, int priority);
