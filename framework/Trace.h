// One line in the debugger's output for a platform failure that the program deliberately ignores.
#pragma once

// Writes "<call> failed: <GetLastError>" with OutputDebugStringA; visible under WINEDEBUG=+debugstr.
// Call it right after the failed call, before anything else can change the thread's last error.
void TraceFailure(const char* call);
// The same line for a call that reports its own result (an HRESULT) instead of the last error.
void TraceFailure(const char* call, long result);
