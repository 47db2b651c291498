// The user's look and motion preferences, asked of the system at each call.
#include "UserPreferences.h"

#include "Handles.h"
#include "LaterWindows.h"
#include "Trace.h"

namespace {

constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

class SystemUserPreferences : public UserPreferences {
public:
    bool ClientAreaAnimation() const override {
        BOOL animation = TRUE;
        // Systems before Vista have no such switch, and their programs animated.
        if (!SystemParametersInfoW(kGetClientAreaAnimation, 0, &animation, 0)) return true;
        return animation != FALSE;
    }
    bool RemoteSession() const override { return GetSystemMetrics(SM_REMOTESESSION) != 0; }
    bool HighContrast() const override {
        HIGHCONTRASTW contrast{};
        contrast.cbSize = sizeof contrast;
        if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)) {
            TraceFailure("SystemParametersInfoW");
            return false;
        }
        return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    }
    bool DarkAppMode() const override {
        // Absent before Windows 10 1809 and under Wine: the light mode that was the only one then.
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
        const RegKey key(opened);
        DWORD light = 1, type = 0, size = sizeof light;
        if (RegQueryValueExW(key.get(), L"AppsUseLightTheme", nullptr, &type, reinterpret_cast<BYTE*>(&light), &size) !=
                ERROR_SUCCESS ||
            type != REG_DWORD)
            return false;
        return light == 0;
    }
};

}  // namespace

const UserPreferences& SystemPreferences() {
    static const SystemUserPreferences preferences;
    return preferences;
}

bool FadesWanted(bool effect, const UserPreferences& preferences) {
    return effect && preferences.ClientAreaAnimation() && !preferences.RemoteSession();
}
