// An owner for one COM interface pointer: released exactly once, never copied.
#pragma once
#include <unknwn.h>

template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (pointer) pointer->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    Interface* get() const { return pointer; }
    Interface* operator->() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    // For calls that hand out a new reference; whatever was held is released first.
    Interface** put() {
        if (pointer) pointer->Release();
        pointer = nullptr;
        return &pointer;
    }
    // Takes over a reference a call handed out through a pointer of its own.
    void attach(Interface* held) {
        if (pointer) pointer->Release();
        pointer = held;
    }

private:
    Interface* pointer = nullptr;
};
