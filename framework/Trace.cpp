// One line in the debugger's output for a platform failure that the program deliberately ignores.
#include "Trace.h"

#include <windows.h>

#include <cstdio>

void TraceFailure(const char* call) {
    const DWORD error = GetLastError();
    char line[256];
    std::snprintf(line, sizeof line, "%s failed: %lu\n", call, static_cast<unsigned long>(error));
    OutputDebugStringA(line);
}

void TraceFailure(const char* call, long result) {
    char line[256];
    std::snprintf(line, sizeof line, "%s failed: 0x%08lX\n", call, static_cast<unsigned long>(result));
    OutputDebugStringA(line);
}
