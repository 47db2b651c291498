// The body window's settings: read once at start-up, written once at the end.
#include "BodyDlg.h"
#include "Settings.h"

#include "framework/WinApp.h"

#include <cctype>
#include <string>

using namespace settings;

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool FileExists(const std::string& pattern) {
    WIN32_FIND_DATAA data;
    return static_cast<bool>(FindHandle(FindFirstFileA(pattern.c_str(), &data)));
}

bool IsWindowsVistaOrLater() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Deprecated, yet the one call that still answers with the version the system pretends to be.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExA(&version);
#pragma GCC diagnostic pop
    return version.dwMajorVersion >= 6;
}

std::string TrashKey(int index) { return "Trash" + std::to_string(index); }

}  // namespace

void CBodyDlg::LoadSettings() {
    CWinApp& app = *AfxGetApp();
    const int drive = app.GetProfileInt(kStatus, "Drive", 0);
    useShellQuery = app.GetProfileInt(kStatus, "SHQueryRecycleBin", IsWindowsVistaOrLater() ? 1 : 0);
    for (int i = 0; i < drive; ++i) {
        std::string folder = app.GetProfileString(kStatus, TrashKey(i).c_str(), "");
        if (!ListContains(recycleFolders, folder)) recycleFolders.AddTail(folder);
    }

    emptyPicture = app.GetProfileString(kStatus, "Empty", kDefaultEmptyPicture);
    fullPicture = app.GetProfileString(kStatus, "Full", kDefaultFullPicture);
    sound = app.GetProfileInt(kStatus, "Sound", 1);
    emptySound = app.GetProfileString(kStatus, "EmptySound", kDefaultSound);
    fullSound = app.GetProfileString(kStatus, "FullSound", kDefaultSound);
    size = app.GetProfileInt(kStatus, "Size", 128);
    interval = app.GetProfileInt(kStatus, "Interval", 2000);
    alpha = app.GetProfileInt(kStatus, "Alpha", 255);
    windowLevel = app.GetProfileInt(kStatus, "WindowLevel", 0);
    noMove = app.GetProfileInt(kStatus, "NoMove", 0);
    toolTip = app.GetProfileInt(kStatus, "ToolTip", 0);
    maxSize = app.GetProfileInt(kStatus, "MaxSize", 256);
    effect = app.GetProfileInt(kStatus, "Effect", 1);

    fontName = app.GetProfileString(kToolTip, "FontName", "Tahoma");
    labelFormat = app.GetProfileString(kToolTip, "Label", "%Ffile(s) - %S");
    fontSize = app.GetProfileInt(kToolTip, "FontSize", 18);
    fontStyle = app.GetProfileInt(kToolTip, "FontStyle", 1);
    wait = app.GetProfileInt(kToolTip, "Wait", 500);
    labelEffect = app.GetProfileInt(kToolTip, "Effect", 1);

    language = app.GetProfileString(kStatus, "Language", "");
    startup = app.GetProfileInt(kStatus, "Startup", 1);
    hideTrashCan = app.GetProfileInt(kStatus, "HideTrashCan", 0);

    if (size <= 0) size = 48;
    if (alpha <= 0) alpha = 255;
    if (language.empty()) language = DefaultLanguage(GetSystemDefaultLangID());
}

void CBodyDlg::ValidateMediaPaths() {
    if (Upper(emptyPicture).find(".PNG") == std::string::npos) emptyPicture = kDefaultEmptyPicture;
    if (Upper(fullPicture).find(".PNG") == std::string::npos) fullPicture = kDefaultFullPicture;
    if (!FileExists(emptyPicture)) emptyPicture = kDefaultEmptyPicture;
    if (!FileExists(fullPicture)) fullPicture = kDefaultFullPicture;
    if (!FileExists(emptySound)) emptySound = kDefaultSound;
    if (!FileExists(fullSound)) fullSound = kDefaultSound;
}

POINT CBodyDlg::ReadPosition() const {
    const CWinApp& app = *AfxGetApp();
    const POINT fallback = DefaultCanPosition(size, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return POINT{app.GetProfileInt(kPosition, "left", fallback.x), app.GetProfileInt(kPosition, "top", fallback.y)};
}

void CBodyDlg::SaveSettings() {
    CWinApp& app = *AfxGetApp();
    const RECT rect = GetWindowRect();
    app.WriteProfileInt(kPosition, "left", rect.left);
    app.WriteProfileInt(kPosition, "top", rect.top);

    app.WriteProfileInt(kStatus, "Size", size);
    app.WriteProfileInt(kStatus, "Alpha", alpha);
    app.WriteProfileString(kStatus, "Empty", emptyPicture.c_str());
    app.WriteProfileString(kStatus, "Full", fullPicture.c_str());
    app.WriteProfileInt(kStatus, "Sound", sound);
    app.WriteProfileString(kStatus, "EmptySound", emptySound.c_str());
    app.WriteProfileString(kStatus, "FullSound", fullSound.c_str());
    app.WriteProfileInt(kStatus, "WindowLevel", windowLevel);
    app.WriteProfileInt(kStatus, "NoMove", noMove);
    // The same value that is read as "ToolTip": value names ignore case.
    app.WriteProfileInt(kStatus, "Tooltip", toolTip);
    app.WriteProfileInt(kStatus, "Drive", recycleFolders.GetCount());
    app.WriteProfileInt(kStatus, "SHQueryRecycleBin", useShellQuery);
    app.WriteProfileInt(kStatus, "Startup", startup);
    app.WriteProfileInt(kStatus, "HideTrashCan", hideTrashCan);
    app.WriteProfileString(kStatus, "Language", language.c_str());

    for (int i = 0; i < kTrashSlotsCleared; ++i) app.WriteProfileString(kStatus, TrashKey(i).c_str(), nullptr);
    int index = 0;
    for (const std::string& folder : recycleFolders) app.WriteProfileString(kStatus, TrashKey(index++).c_str(), folder.c_str());
}
