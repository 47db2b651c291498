// The calls of the test program that show, move, size or update a window, caught on their way to
// the system: which call, for which window, on which thread, and what a layered update handed over.
#pragma once
#include <windows.h>

#include <mutex>
#include <vector>

struct WindowCall {
    enum Kind { Show, Move, LayeredUpdate };
    Kind kind = Show;
    HWND window = nullptr;
    DWORD thread = 0;
    // A layered update's constant opacity and the bottom-up rows of its 32-bit source bitmap.
    int alpha = -1;
    SIZE size{};
    std::vector<BYTE> pixels;
};

// While it lives, every ShowWindow, SetWindowPos, MoveWindow and UpdateLayeredWindow that the test
// program's own code makes goes through it first: their entries in the program's import table
// lead here. The system's own libraries keep calling the system directly. One at a time.
class WindowCallRecorder {
public:
    WindowCallRecorder();
    ~WindowCallRecorder();
    WindowCallRecorder(const WindowCallRecorder&) = delete;
    WindowCallRecorder& operator=(const WindowCallRecorder&) = delete;

    // Whether every one of the four calls was found in the import table and leads here.
    bool Hooked() const { return hooked; }
    // The calls made so far for that window, in their order.
    std::vector<WindowCall> Calls(HWND window) const;
    size_t Count(HWND window) const;

    void Record(WindowCall call);

private:
    bool hooked = false;
    mutable std::mutex mutex;
    std::vector<WindowCall> calls;
};
