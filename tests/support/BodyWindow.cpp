// The real body window inside the test process, run by DoModal on a thread of its own.
#include "BodyWindow.h"

#include "PailwickProcess.h"
#include "recyclebin/DriveSystem.h"
#include "render/DisplaySystem.h"
#include "res/resource.h"

void RecordedSounds::Play(const std::wstring& path) const {
    std::lock_guard<std::mutex> guard(lock);
    played.push_back(path);
}

std::vector<std::wstring> RecordedSounds::Played() const {
    // Returns a copy made under the lock, so the caller's list stays unchanged while the window's
    // thread adds more sounds.
    std::lock_guard<std::mutex> guard(lock);
    return played;
}

BodyWindow::BodyWindow(CWinApp& profile, const SoundOutput& sounds, const DisplaySystem& displays,
                       std::shared_ptr<const FileOperation> files)
    : dialog(profile, SystemDrives(), displays, sounds, std::move(files)) {
    thread = std::thread([this] { dialog.DoModal(); });
    WaitUntil([this] { return (hwnd = FindBodyWindow(GetCurrentProcessId())) != nullptr; });
}

BodyWindow::~BodyWindow() {
    if (hwnd) SendMessageA(hwnd, WM_COMMAND, IDM_EXIT, 0);
    // DoModal must have returned before dialog is destroyed, and destroying a thread still
    // joinable would terminate the process.
    thread.join();
}

LRESULT BodyWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    // Blocks until the window's thread has handled the message, so pointers to the caller's locals
    // stay valid meanwhile.
    return SendMessageA(hwnd, message, wParam, lParam);
}
