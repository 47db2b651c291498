// Direct registry access for the body window: a stateless helper.
#pragma once
#include "framework/Handles.h"

class CRegistryHelper {
public:
    virtual ~CRegistryHelper() = default;

    // Writes a REG_DWORD under root\subkey, creating the key when it is missing. False when the
    // key could neither be opened nor created.
    bool SetDwordValue(HKEY root, const char* subkey, const char* name, DWORD value) const;
    // The created or opened key, or an empty owner.
    RegKey CreateKey(HKEY root, const char* subkey) const;
    void WriteDword(HKEY key, const char* name, DWORD value) const;
};
