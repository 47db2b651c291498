// The real body window inside the test process, run by DoModal on a thread of its own as the
// program runs it, so that a test can hand it what cannot cross processes (a drop handle) and
// hear what it plays.
#pragma once
#include "body/BodyDlg.h"
#include "shell/FileOperation.h"
#include "shell/Sound.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Remembers every sound the window starts, in order.
class RecordedSounds : public SoundOutput {
public:
    void Play(const std::wstring& path) const override;
    std::vector<std::wstring> Played() const;

private:
    mutable std::mutex lock;
    mutable std::vector<std::wstring> played;
};

class BodyWindow {
public:
    // Needs GDI+ already in place; the profile, and the displays, the machine's own unless a test
    // presents others, must outlive the window; so does the file operation, the shell's own unless
    // a test presents another.
    explicit BodyWindow(CWinApp& profile, const SoundOutput& sounds, const DisplaySystem& displays = SystemDisplays(),
                        std::shared_ptr<const FileOperation> files = SystemFileOperation());
    // Ends the window with the Exit command and waits for its thread.
    ~BodyWindow();
    BodyWindow(const BodyWindow&) = delete;
    BodyWindow& operator=(const BodyWindow&) = delete;

    // The window once shown; null when it did not appear.
    HWND window() const { return hwnd; }
    // Read only while the window's thread waits, for example after a SendMessage returned.
    const CBodyDlg& body() const { return dialog; }
    // A message handled by the window's thread; returns its result.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    CBodyDlg dialog;
    std::thread thread;
    HWND hwnd = nullptr;
};
