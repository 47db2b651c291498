// Pailwick on a machine whose shell takes three seconds for every recycle-bin answer.
#include "SlowDrive.h"
#include "app/PailwickApp.h"

namespace {

// The machine's own drives, but each recycle-bin answer, taken when asked, arrives after the
// wait. Named objects let the test see from outside when a question runs and when it ended.
class SlowDrives : public DriveSystem {
public:
    DWORD LogicalDriveStrings(DWORD length, wchar_t* buffer) const override {
        return SystemDrives().LogicalDriveStrings(length, buffer);
    }
    UINT DriveType(const wchar_t* root) const override { return SystemDrives().DriveType(root); }
    std::wstring FileSystemName(const wchar_t* root) const override { return SystemDrives().FileSystemName(root); }
    HRESULT QueryRecycleBin(const wchar_t* root, SHQUERYRBINFO* info) const override {
        SetEvent(asking.get());
        const HRESULT result = SystemDrives().QueryRecycleBin(root, info);
        Sleep(kSlowAnswerMilliseconds);
        ResetEvent(asking.get());
        ReleaseSemaphore(answered.get(), 1, nullptr);
        return result;
    }

private:
    KernelHandle asking{CreateEventA(nullptr, TRUE, FALSE, kSlowAskingEvent)};
    KernelHandle answered{CreateSemaphoreA(nullptr, 0, 1000, kSlowAnsweredSemaphore)};
};

}  // namespace

CPailwickApp theApp(std::make_shared<SlowDrives>());
