// A base class holding one critical section, and a guard that holds it for a scope.
#pragma once
#include <windows.h>

#include <new>

class CLockable {
public:
    CLockable() {
        // The spin count only matters on several processors; the call's point is its result,
        // which InitializeCriticalSection does not give.
        if (!InitializeCriticalSectionAndSpinCount(&section, 0)) throw std::bad_alloc();
    }
    virtual ~CLockable() { DeleteCriticalSection(&section); }
    CLockable(const CLockable&) = delete;
    CLockable& operator=(const CLockable&) = delete;

    // A critical section knows no timeout: Lock waits as long as it takes.
    void Lock() { EnterCriticalSection(&section); }
    void Unlock() { LeaveCriticalSection(&section); }
    // For a thread that must not wait: false at once when another thread holds it.
    bool TryLock() { return TryEnterCriticalSection(&section) != FALSE; }

private:
    CRITICAL_SECTION section;
};

class LockHeld {
public:
    explicit LockHeld(CLockable& l) : lockable(l) { lockable.Lock(); }
    ~LockHeld() { lockable.Unlock(); }
    LockHeld(const LockHeld&) = delete;
    LockHeld& operator=(const LockHeld&) = delete;

private:
    CLockable& lockable;
};

// Holds the lock for a scope where it was free at once.
class LockTried {
public:
    explicit LockTried(CLockable& l) : lockable(l), held(l.TryLock()) {}
    ~LockTried() {
        if (held) lockable.Unlock();
    }
    LockTried(const LockTried&) = delete;
    LockTried& operator=(const LockTried&) = delete;
    bool Held() const { return held; }

private:
    CLockable& lockable;
    const bool held;
};
