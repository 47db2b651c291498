// The real body window inside the test process, run by DoModal on a thread of its own.
#include "BodyWindow.h"

#include "PailwickProcess.h"
#include "recyclebin/DriveSystem.h"
#include "render/DisplaySystem.h"
#include "res/resource.h"

#include <shlobj.h>

void RecordedSounds::Play(const std::wstring& path) const {
    std::lock_guard<std::mutex> guard(lock);
    played.push_back(path);
}

std::vector<std::wstring> RecordedSounds::Played() const {
    std::lock_guard<std::mutex> guard(lock);
    return played;
}

BodyWindow::BodyWindow(const SoundOutput& sounds, const DisplaySystem& displays)
    : dialog(SystemDrives(), displays, sounds) {
    thread = std::thread([this] { dialog.DoModal(); });
    WaitUntil([this] { return (hwnd = FindBodyWindow(GetCurrentProcessId())) != nullptr; });
}

BodyWindow::~BodyWindow() {
    if (hwnd) SendMessageA(hwnd, WM_COMMAND, IDM_EXIT, 0);
    thread.join();
}

LRESULT BodyWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(hwnd, message, wParam, lParam);
}

HDROP MakeDrop(const std::vector<std::wstring>& names) {
    std::wstring list;
    for (const std::wstring& name : names) list += name + L'\0';
    list += L'\0';
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    memcpy(drop + 1, list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}
