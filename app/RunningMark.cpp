// While the can runs, a volatile key below its settings says so: the installer finds it before an
// upgrade ends the can, to start the new one after.
#include "RunningMark.h"

#include "framework/Handles.h"
#include "framework/Trace.h"
#include "framework/WinApp.h"

namespace {

void TraceStatus(const char* call, LSTATUS status) {
    SetLastError(DWORD(status));
    TraceFailure(call);
}

}  // namespace

RunningMark::RunningMark(const CWinApp& app) : path(app.ApplicationKeyPath() + L"\\" + kRunningKey) {
    // Made lasting first, as the settings' sections are: a key created volatile along with the mark
    // could hold no lasting section afterwards.
    HKEY created = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, app.ApplicationKeyPath().c_str(), 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_CREATE_SUB_KEY, nullptr, &created, nullptr);
    if (status != ERROR_SUCCESS) {
        TraceStatus("RegCreateKeyExW", status);
        return;
    }
    const RegKey settings(created);
    status = RegCreateKeyExW(settings.get(), kRunningKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &created,
                             nullptr);
    if (status != ERROR_SUCCESS) {
        TraceStatus("RegCreateKeyExW", status);
        return;
    }
    const RegKey mark(created);
    const DWORD process = GetCurrentProcessId();
    status = RegSetValueExW(mark.get(), kRunningProcessValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&process),
                            sizeof process);
    if (status != ERROR_SUCCESS) TraceStatus("RegSetValueExW", status);
}

RunningMark::~RunningMark() {
    // Gone already when the can removed its settings.
    const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) TraceStatus("RegDeleteKeyW", status);
}
