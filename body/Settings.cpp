// The settings store's layout, each key named once with its default, and its plain rules.
#include "Settings.h"

#include "framework/Trace.h"
#include "framework/WinApp.h"

namespace settings {

std::string TrashKey(int index) { return "Trash" + std::to_string(index); }

int Read(const CWinApp& app, const IntKey& key) { return app.GetProfileInt(key.section, key.name, key.fallback); }

int Read(const CWinApp& app, const IntKey& key, int fallback) { return app.GetProfileInt(key.section, key.name, fallback); }

std::string Read(const CWinApp& app, const StringKey& key) {
    return app.GetProfileString(key.section, key.name, key.fallback);
}

std::wstring Read(const CWinApp& app, const PathKey& key) { return app.GetProfileString(key.section, key.name, key.fallback); }

// A failed write leaves the stored value as it was; the run goes on with the field.
void Write(CWinApp& app, const IntKey& key, int value) {
    if (!app.WriteProfileInt(key.section, key.name, value)) TraceFailure("WriteProfileInt");
}

void Write(CWinApp& app, const StringKey& key, const std::string& value) {
    if (!app.WriteProfileString(key.section, key.name, value.c_str())) TraceFailure("WriteProfileString");
}

void Write(CWinApp& app, const PathKey& key, const std::wstring& value) {
    if (!app.WriteProfileString(key.section, key.name, value)) TraceFailure("WriteProfileString");
}

}  // namespace settings

bool ListContains(const CStringList& list, const std::string& item) {
    for (const std::string& entry : list)
        if (entry == item) return true;
    return false;
}

POINT DefaultCanPosition(int size, int screenWidth, int screenHeight) {
    return POINT{(screenWidth + size) / 2, (screenHeight + size) / 2};
}

std::string DefaultLanguage(LANGID systemLanguage) {
    constexpr LANGID kJapanese = 0x0411;
    return systemLanguage == kJapanese ? "japanese" : "english";
}
