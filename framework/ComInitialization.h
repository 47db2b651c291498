// COM for one thread, for as long as the object lives.
#pragma once
#include <objbase.h>

// CoInitialize for the life of the object; CoUninitialize only when it succeeded (S_FALSE, COM
// already running on the thread, counts as success and must be balanced too).
class ComInitialization {
public:
    ComInitialization() : result(CoInitialize(nullptr)) {}
    ~ComInitialization() {
        if (SUCCEEDED(result)) CoUninitialize();
    }
    ComInitialization(const ComInitialization&) = delete;
    ComInitialization& operator=(const ComInitialization&) = delete;

    HRESULT Result() const { return result; }

private:
    HRESULT result;
};
