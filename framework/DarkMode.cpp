// Windows' dark app mode for the program's menus and title bars, where the system offers it.
#include "DarkMode.h"

#include "SystemLibrary.h"
#include "SystemVersion.h"
#include "Trace.h"

#include <cwchar>

namespace {

// The build that brought SetPreferredAppMode under its ordinal: before it the same ordinal is
// another call (Windows 10 1809's AllowDarkModeForApp), so it is never called there.
constexpr DWORD kPreferredAppModeBuild = 18362;
// From this build on the title bar's attribute has the number Windows 11 documents; the builds
// before used the one below it.
constexpr DWORD kDocumentedDarkTitleBarBuild = 19041;
constexpr DWORD kDarkTitleBarAttribute = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr DWORD kEarlyDarkTitleBarAttribute = 19;

constexpr WORD kSetPreferredAppModeOrdinal = 135;
constexpr WORD kFlushMenuThemesOrdinal = 136;
enum PreferredAppMode { kDefaultMode = 0, kForceDarkMode = 2 };

using SetPreferredAppModeFunction = int WINAPI(int mode);
using FlushMenuThemesFunction = void WINAPI();
using DwmSetWindowAttributeFunction = HRESULT WINAPI(HWND window, DWORD attribute, const void* value, DWORD size);

bool IsWindows10Build(DWORD build) {
    const OSVERSIONINFOW version = SystemVersion();
    return version.dwMajorVersion > 10 || (version.dwMajorVersion == 10 && version.dwBuildNumber >= build);
}

class SystemCalls : public DarkModeCalls {
public:
    void SetMenusDark(bool dark) const override {
        static const bool known = IsWindows10Build(kPreferredAppModeBuild);
        if (!known) return;
        static const auto setMode = SystemLibraryFunction<SetPreferredAppModeFunction>(
            L"uxtheme.dll", MAKEINTRESOURCEA(kSetPreferredAppModeOrdinal));
        static const auto flushMenus =
            SystemLibraryFunction<FlushMenuThemesFunction>(L"uxtheme.dll", MAKEINTRESOURCEA(kFlushMenuThemesOrdinal));
        if (!setMode || !flushMenus) return;
        setMode(dark ? kForceDarkMode : kDefaultMode);
        // Menus keep the theme they were first drawn with until it is flushed.
        flushMenus();
    }
    void SetTitleBarDark(HWND window, bool dark) const override {
        static const bool known = IsWindows10Build(kPreferredAppModeBuild);
        if (!known) return;
        static const auto setAttribute =
            SystemLibraryFunction<DwmSetWindowAttributeFunction>(L"dwmapi.dll", "DwmSetWindowAttribute");
        if (!setAttribute) return;
        static const DWORD attribute =
            IsWindows10Build(kDocumentedDarkTitleBarBuild) ? kDarkTitleBarAttribute : kEarlyDarkTitleBarAttribute;
        const BOOL value = dark ? TRUE : FALSE;
        if (FAILED(setAttribute(window, attribute, &value, sizeof value))) TraceFailure("DwmSetWindowAttribute");
    }
};

}  // namespace

const DarkModeCalls& SystemDarkModeCalls() {
    static const SystemCalls calls;
    return calls;
}

void CMenuDarkness::BeforeMenu() {
    const bool dark = preferences.DarkAppMode();
    if (menusDark == dark) return;
    // A system without the calls stays as it is, and is not asked again until the mode changes.
    calls.SetMenusDark(dark);
    menusDark = dark;
}

void CMenuDarkness::OnSettingChange(const wchar_t* area) {
    if (area && std::wcscmp(area, L"ImmersiveColorSet") == 0) menusDark.reset();
}

void FollowAppModeInTitleBar(HWND window, const UserPreferences& preferences, const DarkModeCalls& calls) {
    if (preferences.DarkAppMode()) calls.SetTitleBarDark(window, true);
}
