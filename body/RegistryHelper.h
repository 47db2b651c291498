// Direct registry access for the body window: a stateless helper.
#pragma once
#include "framework/Handles.h"
#include "framework/StringList.h"

// Below HKEY_CURRENT_USER: its subkeys name the users' SIDs.
constexpr wchar_t kProtectedStorageKey[] = L"Software\\Microsoft\\Protected Storage System Provider";

class CRegistryHelper {
public:
    virtual ~CRegistryHelper() = default;

    // Writes a REG_DWORD under root\subkey, creating the key when it is missing. False when the
    // key could neither be opened nor created.
    bool SetDwordValue(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD value) const;
    // The created or opened key, or an empty owner.
    RegKey CreateKey(HKEY root, const wchar_t* subkey) const;
    void WriteDword(HKEY key, const wchar_t* name, DWORD value) const;

    // Appends to `sids` the names of the key's subkeys that have no subkeys of their own (or
    // cannot be opened): the user's SIDs, as the Protected Storage key holds them. A key that
    // cannot be opened leaves the list as it was.
    void ListUserSids(HKEY root, const wchar_t* path, CStringList& sids) const;
    // The number of the key's subkeys; 0 when the key cannot be opened for reading.
    int CountSubkeys(HKEY root, const wchar_t* path) const;
};
