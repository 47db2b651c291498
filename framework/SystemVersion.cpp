// The version the system reports itself as.
#include "SystemVersion.h"

#include "Trace.h"

// Sets the size GetVersionExW requires beforehand; on failure it traces first, then returns a
// record with only the size filled.
OSVERSIONINFOW SystemVersion() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExW(&version)) {
        TraceFailure("GetVersionExW");
        version = OSVERSIONINFOW{};
        version.dwOSVersionInfoSize = sizeof version;
    }
    return version;
}
