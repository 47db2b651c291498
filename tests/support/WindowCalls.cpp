// The calls of the test program that show, move, size or update a window, caught on their way to
// the system: which call, for which window, on which thread, and what a layered update handed over.
#include "WindowCalls.h"

#include <cstring>

namespace {

// Routes the program's calls to four user32 functions through recording wrappers by rewriting its
// import table. Constructing a WindowCallRecorder saves the system functions and installs the
// wrappers; destroying it puts them back. A wrapper notes the call through this shared pointer,
// then forwards the arguments unchanged. The list of calls is guarded by a mutex because windows
// may be driven from several threads. Calls that do not go through the executable's own import
// table, such as those made inside other DLLs, are not seen.
WindowCallRecorder* recorder = nullptr;

using ShowWindowCall = BOOL(WINAPI*)(HWND, int);
using SetWindowPosCall = BOOL(WINAPI*)(HWND, HWND, int, int, int, int, UINT);
using MoveWindowCall = BOOL(WINAPI*)(HWND, int, int, int, int, BOOL);
using UpdateLayeredWindowCall = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);

// What the import table held before: the system's own functions.
ShowWindowCall systemShowWindow = nullptr;
SetWindowPosCall systemSetWindowPos = nullptr;
MoveWindowCall systemMoveWindow = nullptr;
UpdateLayeredWindowCall systemUpdateLayeredWindow = nullptr;

// A call of that kind for the window, made now on this thread.
WindowCall Made(WindowCall::Kind kind, HWND window) {
    WindowCall call;
    call.kind = kind;
    call.window = window;
    call.thread = GetCurrentThreadId();
    return call;
}

void Record(WindowCall call) {
    if (recorder) recorder->Record(std::move(call));
}

BOOL WINAPI RecordedShowWindow(HWND window, int command) {
    // Recorded before forwarding, so the call is listed even if it fails, and ahead of calls made
    // by message handlers that run inside it.
    Record(Made(WindowCall::Show, window));
    return systemShowWindow(window, command);
}

BOOL WINAPI RecordedSetWindowPos(HWND window, HWND after, int x, int y, int cx, int cy, UINT flags) {
    // Shares its kind with MoveWindow, so a call that changes just the size or z-order also counts
    // as a Move.
    Record(Made(WindowCall::Move, window));
    return systemSetWindowPos(window, after, x, y, cx, cy, flags);
}

BOOL WINAPI RecordedMoveWindow(HWND window, int x, int y, int cx, int cy, BOOL repaint) {
    Record(Made(WindowCall::Move, window));
    return systemMoveWindow(window, x, y, cx, cy, repaint);
}

// The rows of the bitmap selected into the source context, as the window gets them.
std::vector<BYTE> SourcePixels(HDC source) {
    DIBSECTION section{};
    const HGDIOBJ bitmap = source ? GetCurrentObject(source, OBJ_BITMAP) : nullptr;
    // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns a
    // smaller size, and there are no bits to read directly.
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits) return {};
    const BYTE* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
    // Copies the entire bitmap, whatever part the update uses: 100 x 50 pixels at 32 bits give 400
    // * 50 = 20000 bytes.
    return std::vector<BYTE>(bits, bits + size_t(section.dsBm.bmWidthBytes) * size_t(section.dsBm.bmHeight));
}

BOOL WINAPI RecordedUpdateLayeredWindow(HWND window, HDC screen, POINT* destination, SIZE* size, HDC source,
                                        POINT* sourceAt, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
    WindowCall call = Made(WindowCall::LayeredUpdate, window);
    // Real alpha values run from 0 to 255, so -1 marks an update without a blend function.
    call.alpha = blend ? blend->SourceConstantAlpha : -1;
    if (size) call.size = *size;
    // Copied now, because the caller may redraw the bitmap after the update.
    call.pixels = SourcePixels(source);
    Record(std::move(call));
    return systemUpdateLayeredWindow(window, screen, destination, size, source, sourceAt, key, blend, flags);
}

// The program's import table entry of that function of user32, found by the name it was linked by.
void** ImportEntry(const char* name) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return nullptr;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name; ++library) {
        // Once loaded, FirstThunk holds addresses, so names can be found only through
        // OriginalFirstThunk.
        if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "user32.dll") != 0 ||
            !library->OriginalFirstThunk)
            continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        // The two arrays run in parallel: the name at index 3 belongs to the address at index 3.
        for (; names->u1.AddressOfData; ++names, ++entries) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
                return reinterpret_cast<void**>(&entries->u1.Function);
        }
    }
    return nullptr;
}

struct Redirection {
    const char* name;
    void* recorded;
    // Where the original address is saved; the wrapper forwards through the same variable.
    void** system;
    // The label calls it; a function the program never imports cannot be called past the recorder.
    bool required;
};

const Redirection kRedirections[] = {
    {"ShowWindow", reinterpret_cast<void*>(RecordedShowWindow), reinterpret_cast<void**>(&systemShowWindow), true},
    {"SetWindowPos", reinterpret_cast<void*>(RecordedSetWindowPos), reinterpret_cast<void**>(&systemSetWindowPos),
     true},
    {"MoveWindow", reinterpret_cast<void*>(RecordedMoveWindow), reinterpret_cast<void**>(&systemMoveWindow), false},
    {"UpdateLayeredWindow", reinterpret_cast<void*>(RecordedUpdateLayeredWindow),
     reinterpret_cast<void**>(&systemUpdateLayeredWindow), true},
};

bool Replace(void** entry, void* with) {
    DWORD protection = 0;
    if (!VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection)) return false;
    *entry = with;
    // Puts the page's former protection back. VirtualProtect fails without a place for the old
    // value, so the variable is reused.
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return true;
}

}  // namespace

WindowCallRecorder::WindowCallRecorder() {
    // Set before the first entry is replaced, so a wrapper called at once already finds it.
    // Recorders must not overlap: a second one would save the wrappers as the system functions,
    // and forwarding would call itself without end.
    recorder = this;
    hooked = true;
    for (const Redirection& redirection : kRedirections) {
        void** entry = ImportEntry(redirection.name);
        if (!entry) {
            hooked = hooked && !redirection.required;
            continue;
        }
        *redirection.system = *entry;
        // Replace stands first so that an earlier failure does not short-circuit it and leave this
        // entry unhooked.
        hooked = Replace(entry, redirection.recorded) && hooked;
    }
}

WindowCallRecorder::~WindowCallRecorder() {
    for (const Redirection& redirection : kRedirections) {
        void** entry = ImportEntry(redirection.name);
        // Restores only an entry that still holds this wrapper, leaving one that was never
        // replaced or was changed since.
        if (entry && *entry == redirection.recorded) Replace(entry, *redirection.system);
    }
    recorder = nullptr;
}

std::vector<WindowCall> WindowCallRecorder::Calls(HWND window) const {
    // The result is a copy, so it stays valid while other threads keep recording.
    std::lock_guard<std::mutex> guard(mutex);
    std::vector<WindowCall> made;
    for (const WindowCall& call : calls)
        if (call.window == window) made.push_back(call);
    return made;
}

size_t WindowCallRecorder::Count(HWND window) const {
    std::lock_guard<std::mutex> guard(mutex);
    size_t count = 0;
    // The comparison adds 0 or 1, and no pixel data is copied as it is in Calls.
    for (const WindowCall& call : calls) count += call.window == window;
    return count;
}

void WindowCallRecorder::Record(WindowCall call) {
    std::lock_guard<std::mutex> guard(mutex);
    calls.push_back(std::move(call));
}
