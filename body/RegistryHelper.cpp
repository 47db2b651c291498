// Direct registry access for the body window: a stateless helper.
#include "RegistryHelper.h"

#include "framework/Trace.h"

namespace {

// The registry answers with a status, not the thread's last error.
void TraceStatus(const char* call, LSTATUS status) {
    // Puts the status where a failed Win32 call leaves its code, so registry failures go through
    // the same trace call.
    SetLastError(DWORD(status));
    TraceFailure(call);
}

}  // namespace

bool CRegistryHelper::SetDwordValue(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD value) const {
    HKEY opened = nullptr;
    RegKey key(RegOpenKeyExW(root, subkey, 0, KEY_ALL_ACCESS, &opened) == ERROR_SUCCESS ? opened : nullptr);
    if (!key) key = CreateKey(root, subkey);
    if (!key) return false;
    WriteDword(key.get(), name, value);
    return true;
}

RegKey CRegistryHelper::CreateKey(HKEY root, const wchar_t* subkey) const {
    HKEY created = nullptr;
    const LSTATUS status = RegCreateKeyExW(root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_ALL_ACCESS, nullptr, &created, nullptr);
    if (status == ERROR_SUCCESS) return RegKey(created);
    TraceStatus("RegCreateKeyExW", status);
    return RegKey();
}

void CRegistryHelper::WriteDword(HKEY key, const wchar_t* name, DWORD value) const {
    const LSTATUS status = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    if (status != ERROR_SUCCESS) TraceStatus("RegSetValueExW", status);
}
