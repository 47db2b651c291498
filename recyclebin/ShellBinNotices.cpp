// The shell's own announcements of changes to the recycle bin, delivered to a window as messages.
#include "ShellBinNotices.h"

#include "framework/Trace.h"

#include <shlobj.h>

#include <cwchar>

namespace {

// What moving into the bin, restoring and emptying announce.
constexpr LONG kItemEvents = SHCNE_CREATE | SHCNE_DELETE | SHCNE_MKDIR | SHCNE_RMDIR | SHCNE_RENAMEITEM |
                             SHCNE_RENAMEFOLDER | SHCNE_UPDATEDIR | SHCNE_UPDATEITEM;
// What the shell announces only: at interrupt level a recursive registration on a drive's root
// would have the shell watch the whole drive and send every file change there to the can, where
// the directory notices on the recycle folders already see what the file system does. New
// delivery: the message carries a shared block that the receiver locks, so it can come from
// another process.
constexpr int kSources = SHCNRF_ShellLevel | SHCNRF_NewDelivery;

struct IdListTraits {
    using Type = PIDLIST_ABSOLUTE;
    static Type Invalid() { return nullptr; }
    static void Close(Type list) { ILFree(list); }
};
using IdList = UniqueHandle<IdListTraits>;

ShellNoticeRegistration RegisterFor(HWND window, UINT message, PCIDLIST_ABSOLUTE folder) {
    SHChangeNotifyEntry entry{};
    entry.pidl = folder;
    entry.fRecursive = TRUE;
    ShellNoticeRegistration registration(SHChangeNotifyRegister(window, kSources, kItemEvents, message, 1, &entry));
    if (!registration) TraceFailure("SHChangeNotifyRegister");
    return registration;
}

bool NamesRecycleFolder(PIDLIST_ABSOLUTE* lists) {
    for (int i = 0; i < 2; ++i) {
        wchar_t path[MAX_PATH] = {};
        if (lists[i] && SHGetPathFromIDListW(lists[i], path) && IsInRecycleFolder(path)) return true;
    }
    return false;
}

}  // namespace

void ShellNoticeTraits::Close(Type id) {
    if (!SHChangeNotifyDeregister(id)) TraceFailure("SHChangeNotifyDeregister");
}

void CShellBinNotices::Register(HWND window, UINT binMessage, UINT driveMessage, const std::vector<std::wstring>& roots) {
    registrations.clear();
    bin = binMessage;
    drive = driveMessage;
    PIDLIST_ABSOLUTE located = nullptr;
    const HRESULT result = SHGetFolderLocation(nullptr, CSIDL_BITBUCKET, nullptr, 0, &located);
    const IdList binFolder(located);
    if (FAILED(result)) TraceFailure("SHGetFolderLocation", result);
    else if (ShellNoticeRegistration r = RegisterFor(window, bin, binFolder.get())) registrations.push_back(std::move(r));
    for (const std::wstring& root : roots) {
        const IdList folder(ILCreateFromPathW(root.c_str()));
        if (!folder) {
            TraceFailure("ILCreateFromPathW");
            continue;
        }
        if (ShellNoticeRegistration r = RegisterFor(window, drive, folder.get())) registrations.push_back(std::move(r));
    }
}

bool CShellBinNotices::IsBinChange(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (registrations.empty() || (message != bin && message != drive)) return false;
    PIDLIST_ABSOLUTE* lists = nullptr;
    LONG event = 0;
    HANDLE locked = SHChangeNotification_Lock(reinterpret_cast<HANDLE>(wParam), DWORD(lParam), &lists, &event);
    if (!locked) {
        TraceFailure("SHChangeNotification_Lock");
        // Something was announced all the same; a question too many costs less than one missed.
        return true;
    }
    const bool change = message == bin || NamesRecycleFolder(lists);
    SHChangeNotification_Unlock(locked);
    return change;
}

bool IsInRecycleFolder(const std::wstring& path) {
    // "X:\" and the first folder below it.
    if (path.size() < 4 || path[1] != L':' || path[2] != L'\\') return false;
    const size_t end = path.find(L'\\', 3);
    const std::wstring first = path.substr(3, end == std::wstring::npos ? std::wstring::npos : end - 3);
    for (const wchar_t* name : {L"$Recycle.Bin", L"RECYCLER", L"Recycled"})
        if (_wcsicmp(first.c_str(), name) == 0) return true;
    return false;
}
