// The recycle bin itself handed to the shell: its folder window, its property sheet, emptying it.
#include "RecycleBinVerbs.h"

#include "framework/ComPtr.h"
#include "framework/Trace.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

// The verb on the recycle bin's item list; the list alone names the target.
bool RunVerb(const wchar_t* verb, ULONG mask) {
    // Fetched before the identifier list, so that the list is never held without the means to free
    // it.
    ComPtr<IMalloc> allocator;
    if (FAILED(SHGetMalloc(allocator.put()))) {
        TraceFailure("SHGetMalloc");
        return false;
    }
    LPITEMIDLIST recycleBin = nullptr;
    const HRESULT located = SHGetFolderLocation(nullptr, CSIDL_BITBUCKET, nullptr, 0, &recycleBin);
    if (located != S_OK) {
        // The call returns its error instead of setting the thread's last one, so it is stored
        // there for the trace.
        SetLastError(DWORD(located));
        TraceFailure("SHGetFolderLocation");
        return false;
    }
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = mask;
    execute.lpVerb = verb;
    execute.lpIDList = recycleBin;
    execute.nShow = SW_SHOWNORMAL;
    const bool started = ShellExecuteExW(&execute) != FALSE;
    // Traced before the list is freed, as freeing it might change the last error.
    if (!started) TraceFailure("ShellExecuteExW");
    allocator->Free(recycleBin);
    return started;
}

}  // namespace

bool OpenRecycleBin(bool explore) { return RunVerb(explore ? L"explore" : L"open", SEE_MASK_IDLIST); }

// This mask also looks for the verb in the item's shortcut menu, where the property sheet is
// found.
bool ShowRecycleBinProperties() { return RunVerb(L"properties", SEE_MASK_INVOKEIDLIST); }

bool EmptyRecycleBin(HWND owner) {
    SHELLFLAGSTATE shellState{};
    // The state starts zeroed: if the shell fills in nothing, the question is still asked.
    SHGetSettings(&shellState, SSF_NOCONFIRMRECYCLE);
    const DWORD flags = shellState.fNoConfirmRecycle ? SHERB_NOCONFIRMATION : 0;
    // The null path stands for the bins of all drives.
    const HRESULT result = SHEmptyRecycleBinW(owner, nullptr, flags);
    if (result == S_OK) return true;
    SetLastError(DWORD(result));
    TraceFailure("SHEmptyRecycleBinW");
    return false;
}
