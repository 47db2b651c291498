// The machine's own display devices, answered by the system.
#include "DisplaySystem.h"

#include "framework/Handles.h"
#include "framework/SystemLibrary.h"
#include "framework/Trace.h"

namespace {

using EnumDisplayDevicesFunction = BOOL WINAPI(LPCWSTR device, DWORD index, PDISPLAY_DEVICEW record, DWORD flags);
using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY);
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// The screen's own, the same on every monitor: all that systems before Windows 8.1 tell.
UINT ScreenDpi() {
    WindowDC screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? UINT(dpi) : 96;
}

class RealDisplays : public DisplaySystem {
public:
    bool Device(DWORD index, DISPLAY_DEVICEW* device) const override {
        // Looked up by name: systems before Windows 2000 have no such entry, and then there
        // are simply no monitors to list.
        static const auto enumDevices =
            SystemLibraryFunction<EnumDisplayDevicesFunction>(L"user32.dll", "EnumDisplayDevicesW");
        return enumDevices && enumDevices(nullptr, index, device, 0);
    }
    bool CurrentMode(const wchar_t* deviceName, DEVMODEW* mode) const override {
        return EnumDisplaySettingsW(deviceName, ENUM_CURRENT_SETTINGS, mode);
    }
    bool WorkArea(const wchar_t* deviceName, RECT* area) const override {
        struct Search {
            const wchar_t* deviceName;
            RECT* area;
            bool found;
        } search{deviceName, area, false};
        // The monitors go by the names of the devices that show them.
        EnumDisplayMonitors(nullptr, nullptr, [](HMONITOR monitor, HDC, RECT*, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            MONITORINFOEXW info{};
            info.cbSize = sizeof info;
            if (!GetMonitorInfoW(monitor, &info) || lstrcmpiW(info.szDevice, s.deviceName) != 0) return TRUE;
            *s.area = info.rcWork;
            s.found = true;
            return FALSE;
        }, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    bool ShowsAnyOf(const RECT& area) const override { return MonitorFromRect(&area, MONITOR_DEFAULTTONULL) != nullptr; }
    UINT DpiAt(POINT point) const override {
        // Looked up by name: Windows 8.1 brought the call, and Wine 8 may lack it.
        // Looked up once, from the system's folder: each label placement asks.
        static const auto dpiForMonitor =
            SystemLibraryFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
        if (!dpiForMonitor) return ScreenDpi();
        UINT dpiX = 0, dpiY = 0;
        if (SUCCEEDED(dpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &dpiX, &dpiY)) &&
            dpiY > 0)
            return dpiY;
        TraceFailure("GetDpiForMonitor");
        return ScreenDpi();
    }
};

}  // namespace

const DisplaySystem& SystemDisplays() {
    static const RealDisplays displays;
    return displays;
}
