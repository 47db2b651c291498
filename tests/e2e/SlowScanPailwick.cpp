// Pailwick on a machine whose drives take their time to say what file system they hold, so that
// each search for the recycle folders lasts long enough to watch its busy icon.
#include "SlowScan.h"
#include "app/PailwickApp.h"

namespace {

// The machine's own drives; the worker asks where each root lies, and that answer arrives after the
// wait. A named event is set while one is awaited, so the test sees from outside when a search runs.
class SlowScanDrives : public DriveSystem {
public:
    DWORD LogicalDriveStrings(DWORD length, wchar_t* buffer) const override {
        return SystemDrives().LogicalDriveStrings(length, buffer);
    }
    UINT DriveType(const wchar_t* root) const override { return SystemDrives().DriveType(root); }
    std::wstring FileSystemName(const wchar_t* root) const override { return SystemDrives().FileSystemName(root); }
    std::wstring RootFolder(const wchar_t* root) const override {
        // The can's own thread asks too, to register for the shell's notices; a real root answers
        // at once, and only the worker's questions are to be slow.
        if (GetCurrentThreadId() == windowThread) return SystemDrives().RootFolder(root);
        SetEvent(searching.get());
        Sleep(kSlowScanMilliseconds);
        ResetEvent(searching.get());
        return SystemDrives().RootFolder(root);
    }
    HRESULT QueryRecycleBin(const wchar_t* root, SHQUERYRBINFO* info) const override {
        return SystemDrives().QueryRecycleBin(root, info);
    }

private:
    // Made with the application object, on the thread that then runs the can's window.
    const DWORD windowThread = GetCurrentThreadId();
    KernelHandle searching{CreateEventA(nullptr, TRUE, FALSE, kSlowScanSearchingEvent)};
};

}  // namespace

CPailwickApp theApp(std::make_shared<SlowScanDrives>());
