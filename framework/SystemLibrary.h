// Calls into system libraries that only a later feature needs (the Open dialog, sounds, the
// common controls), loaded at their first use: imported, each would load with everything it
// brings at every start, before the can shows, and stay resident all day.
#pragma once
#include <windows.h>

// Where a library is looked for.
enum class LibraryFrom {
    // The system's own folder, by full path: a library of that name beside the program or in the
    // working directory is never the one loaded.
    SystemFolder,
    // The version the program's manifest names (the common controls 6), which the activation
    // context finds by the library's name alone; a full path would load the system's older one.
    Manifest,
};

// The function from the library, which stays loaded for the run; null, traced, when either is
// missing. Callers keep what it returns.
FARPROC SystemLibraryProc(const wchar_t* library, const char* name, LibraryFrom from = LibraryFrom::SystemFolder);

template <class Function>
Function* SystemLibraryFunction(const wchar_t* library, const char* name, LibraryFrom from = LibraryFrom::SystemFolder) {
    // Through void (*)(), which every function pointer converts to without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(SystemLibraryProc(library, name, from)));
}
