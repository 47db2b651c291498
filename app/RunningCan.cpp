// The can of this program name that runs already: the single-instance lock that tells, and its
// ending from another start of the program.
#include "RunningCan.h"

#include "body/BodyTitle.h"
#include "body/ExitRequest.h"
#include "framework/Text.h"
#include "framework/Trace.h"

#include <algorithm>
#include <vector>

namespace {

// Often enough that a script goes on a moment after the can has gone.
constexpr DWORD kPollMilliseconds = 50;

// The running can holds the lock until its process has ended; the handle opened here is closed at
// once, so that the lock goes with the can.
bool CanRuns(const std::wstring& mutexName) {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, mutexName.c_str());
    if (!mutex) return GetLastError() != ERROR_FILE_NOT_FOUND;
    CloseHandle(mutex);
    return true;
}

// Every top-level window titled as a can, hidden ones as well: one still in its set-up has not
// shown itself yet. Cans of other names ignore the request, which carries this program's name.
void AskCansToEnd(UINT request, std::vector<HWND>& asked) {
    const std::wstring title = FromAscii(kBodyTitle);
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, title.c_str())) != nullptr;) {
        if (std::find(asked.begin(), asked.end(), window) != asked.end()) continue;
        if (PostMessageW(window, request, 0, 0))
            asked.push_back(window);
        else
            TraceFailure("PostMessageW");
    }
}

}  // namespace

std::wstring InstanceMutexName(const std::wstring& appName) { return L"Orvo's " + appName; }

bool EndRunningCan(const std::wstring& appName, DWORD timeoutMilliseconds) {
    const std::wstring mutexName = InstanceMutexName(appName);
    const UINT request = ExitRequestMessage(appName);
    std::vector<HWND> asked;
    const DWORD start = GetTickCount();
    // A can that starts while this waits, or whose window comes late, is asked as soon as its
    // window is there.
    while (CanRuns(mutexName)) {
        if (GetTickCount() - start >= timeoutMilliseconds) return false;
        AskCansToEnd(request, asked);
        Sleep(kPollMilliseconds);
    }
    return true;
}
