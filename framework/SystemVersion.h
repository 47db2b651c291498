// The version the system reports itself as.
#pragma once
#include <windows.h>

// GetVersionExW's record: what the system pretends to be under a compatibility mode, which is
// what its behaviour follows. All zeroes (and a trace line) when the call fails.
OSVERSIONINFOW SystemVersion();

// Windows Vista (6.0) or later.
inline bool IsVistaOrLater(const OSVERSIONINFOW& version) { return version.dwMajorVersion >= 6; }
