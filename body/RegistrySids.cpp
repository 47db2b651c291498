// The registry helper's SID listing: the user's SIDs as the leaf subkeys of a key.
#include "RegistryHelper.h"

#include "framework/Trace.h"

#include <iterator>
#include <string>

namespace {

RegKey OpenForReading(HKEY root, const wchar_t* path) {
    HKEY opened = nullptr;
    return RegKey(RegOpenKeyExW(root, path, 0, KEY_READ, &opened) == ERROR_SUCCESS ? opened : nullptr);
}

// The name of the subkey at `index`, or false when there is none (or the registry fails).
bool SubkeyName(HKEY key, DWORD index, wchar_t* name, DWORD capacity) {
    DWORD length = capacity;
    return RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace

void CRegistryHelper::ListUserSids(HKEY root, const wchar_t* path, CStringList& sids) const {
    // A missing key is a machine without Protected Storage: no SIDs, nothing to trace.
    RegKey key = OpenForReading(root, path);
    if (!key) return;
    wchar_t name[256];
    for (DWORD index = 0; SubkeyName(key.get(), index, name, DWORD(std::size(name))); ++index) {
        const std::wstring subkey = std::wstring(path) + L"\\" + name;
        if (CountSubkeys(root, subkey.c_str()) == 0) sids.AddTail(name);
    }
}

int CRegistryHelper::CountSubkeys(HKEY root, const wchar_t* path) const {
    RegKey key = OpenForReading(root, path);
    if (!key) return 0;
    wchar_t name[1024];
    int count = 0;
    while (SubkeyName(key.get(), DWORD(count), name, DWORD(std::size(name)))) ++count;
    return count;
}
