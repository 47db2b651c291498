// The shell's own announcements of changes to the recycle bin, delivered to a window as messages.
#pragma once
#include "framework/Handles.h"

#include <windows.h>

#include <string>
#include <vector>

struct ShellNoticeTraits {
    using Type = ULONG;
    static Type Invalid() { return 0; }
    static void Close(Type id);
};
using ShellNoticeRegistration = UniqueHandle<ShellNoticeTraits>;

class CShellBinNotices {
public:
    // Registers the window for what the shell announces in the recycle bin's own folder (as
    // `binMessage`) and anywhere below the given drive roots (as `driveMessage`), where the shell
    // tells of items it moves into a drive's recycle folders. Replaces any earlier registration;
    // the window's thread must answer sent messages promptly, as the announcing thread waits.
    void Register(HWND window, UINT binMessage, UINT driveMessage, const std::vector<std::wstring>& roots);
    void Deregister() { registrations.clear(); }

    // For a message the window received: true when it announces a change of the recycle bin.
    // Only a drive's announcements that name a place in one of its recycle folders count.
    bool IsBinChange(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    std::vector<ShellNoticeRegistration> registrations;
    UINT bin = 0;
    UINT drive = 0;
};

// True for a path in a recycle folder at the root of its drive: $Recycle.Bin, RECYCLER or
// Recycled, in any case.
bool IsInRecycleFolder(const std::wstring& path);
