// The version the system reports itself as.
#include "SystemVersion.h"

#include "Trace.h"

OSVERSIONINFOA SystemVersion() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) {
        TraceFailure("GetVersionExA");
        version = OSVERSIONINFOA{};
        version.dwOSVersionInfoSize = sizeof version;
    }
    return version;
}
