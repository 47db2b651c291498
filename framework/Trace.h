// One line in the debugger's output for a platform failure that the program deliberately ignores.
#pragma once

// Writes "<call> failed: <GetLastError>" with OutputDebugStringA; visible under WINEDEBUG=+debugstr.
// Call it right after the failed call, before anything else can change the thread's last error.
void TraceFailure(const char* call);
