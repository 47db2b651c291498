// Owners for COM: the apartment of one thread and interface pointers.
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

// One reference to a COM interface, released once.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    Interface* get() const { return pointer; }
    Interface* operator->() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    // For the out parameter of CoCreateInstance and QueryInterface; drops what it held.
    void** put() {
        reset();
        return reinterpret_cast<void**>(&pointer);
    }
    void reset() {
        if (pointer) pointer->Release();
        pointer = nullptr;
    }

private:
    Interface* pointer = nullptr;
};
