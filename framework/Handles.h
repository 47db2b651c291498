// Owners for Win32 handles: each closes its handle exactly once and cannot be copied.
#pragma once
#include <windows.h>

// Ties each Win32 resource to a C++ object whose destructor gives it back. UniqueHandle holds the
// handle and the moves, while a small traits struct supplies the handle's type, its empty value
// and the call that closes it. Device contexts and selections need more than the handle to be
// undone, so WindowDC, PaintDC and SelectGuard also remember the window, paint data or previous
// object. None can be copied, and only UniqueHandle can be moved.
template <class Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    UniqueHandle() = default;
    explicit UniqueHandle(Type h) : handle(h) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle(other.release()) {}
    // The source is emptied by release before reset closes the old handle here, so the moved
    // handle has one owner throughout.
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Type get() const { return handle; }
    // Compares with the traits' empty value, not with zero: a FileHandle given nullptr would count
    // as holding something.
    explicit operator bool() const { return handle != Traits::Invalid(); }
    // Hands the handle over without closing it; from here on the caller must close it.
    Type release() {
        Type h = handle;
        handle = Traits::Invalid();
        return h;
    }
    // Closes what is held, then takes h. The handle already held must not be passed in, since it
    // would be closed and then kept.
    void reset(Type h = Traits::Invalid()) {
        if (handle != Traits::Invalid()) Traits::Close(handle);
        handle = h;
    }

private:
    Type handle = Traits::Invalid();
};

struct KernelHandleTraits {
    using Type = HANDLE;
    // Fits calls that report failure with null, such as CreateEvent. CreateFile fails with
    // INVALID_HANDLE_VALUE, which this type would take for a real handle, so its results belong in
    // FileHandle.
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { CloseHandle(h); }
};
struct FileHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Type h) { CloseHandle(h); }
};
struct FindHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    // Search handles from FindFirstFile must be closed with FindClose, not CloseHandle.
    static void Close(Type h) { FindClose(h); }
};
struct ChangeNotificationTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Type h) { FindCloseChangeNotification(h); }
};
struct RegKeyTraits {
    using Type = HKEY;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { RegCloseKey(h); }
};
struct IconTraits {
    using Type = HICON;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { DestroyIcon(h); }
};
struct BitmapTraits {
    using Type = HBITMAP;
    static Type Invalid() { return nullptr; }
    // DeleteObject fails while the bitmap is still selected into a device context, so a
    // SelectGuard on it has to end first.
    static void Close(Type h) { DeleteObject(h); }
};
struct BrushTraits {
    using Type = HBRUSH;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { DeleteObject(h); }
};
struct FontTraits {
    using Type = HFONT;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { DeleteObject(h); }
};
struct MemoryDCTraits {
    using Type = HDC;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { DeleteDC(h); }
};
struct MenuTraits {
    using Type = HMENU;
    static Type Invalid() { return nullptr; }
    // DestroyMenu also destroys the submenus, so one still owned elsewhere would be destroyed
    // twice.
    static void Close(Type h) { DestroyMenu(h); }
};
// The argument list CommandLineToArgvW hands out.
struct ArgumentListTraits {
    using Type = LPWSTR*;
    static Type Invalid() { return nullptr; }
    // CommandLineToArgvW returns pointers and strings in one block, so a single LocalFree releases
    // them all.
    static void Close(Type h) { LocalFree(h); }
};

using KernelHandle = UniqueHandle<KernelHandleTraits>;
using FileHandle = UniqueHandle<FileHandleTraits>;
using FindHandle = UniqueHandle<FindHandleTraits>;
using ChangeNotification = UniqueHandle<ChangeNotificationTraits>;
using RegKey = UniqueHandle<RegKeyTraits>;
using IconHandle = UniqueHandle<IconTraits>;
using BitmapHandle = UniqueHandle<BitmapTraits>;
using BrushHandle = UniqueHandle<BrushTraits>;
using FontHandle = UniqueHandle<FontTraits>;
using MemoryDC = UniqueHandle<MemoryDCTraits>;
// A menu appended to another as its submenu belongs to that one: release it once appended.
using MenuHandle = UniqueHandle<MenuTraits>;
using ArgumentList = UniqueHandle<ArgumentListTraits>;

// The screen's (or a window's) device context, released to the window it came from.
class WindowDC {
public:
    // A null window gives the device context of the whole screen.
    explicit WindowDC(HWND w) : window(w), dc(GetDC(w)) {}
    ~WindowDC() { if (dc) ReleaseDC(window, dc); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc; }

private:
    HWND window;
    HDC dc;
};

// The device context of one WM_PAINT: BeginPaint to EndPaint, which validates the window.
class PaintDC {
public:
    explicit PaintDC(HWND w) : window(w), dc(BeginPaint(w, &paint)) {}
    ~PaintDC() { EndPaint(window, &paint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return dc; }

private:
    HWND window;
    // Declared before dc, because members are initialised in this order: paint is zeroed first and
    // then filled by BeginPaint. The other way round, zeroing would wipe out what EndPaint needs.
    PAINTSTRUCT paint{};
    HDC dc;
};

// Selects an object into a DC and selects the previous one back, so the object can be deleted.
class SelectGuard {
public:
    // Declare the guard after the object and the DC it uses, so that it is destroyed before them
    // and the selection is undone while both still exist.
    SelectGuard(HDC d, HGDIOBJ object) : dc(d), previous(SelectObject(d, object)) {}
    ~SelectGuard() { SelectObject(dc, previous); }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};
