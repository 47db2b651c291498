// Calls into system libraries loaded at their first use.
#include "SystemLibrary.h"

#include "Trace.h"

#include <string>

namespace {

HMODULE LoadFromSystemFolder(const wchar_t* library) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        TraceFailure("GetSystemDirectoryW");
        return nullptr;
    }
    return LoadLibraryW((std::wstring(folder) + L'\\' + library).c_str());
}

}  // namespace

FARPROC SystemLibraryProc(const wchar_t* library, const char* name, LibraryFrom from) {
    // Never freed, as an import would not be: the caller keeps the function.
    const HMODULE module = from == LibraryFrom::Manifest ? LoadLibraryW(library) : LoadFromSystemFolder(library);
    if (!module) {
        TraceFailure("LoadLibraryW");
        return nullptr;
    }
    const FARPROC proc = GetProcAddress(module, name);
    if (!proc) TraceFailure("GetProcAddress");
    return proc;
}
