// The body window's settings: read once at start-up, written once at the end.
#include "BodyDlg.h"
#include "Settings.h"

#include "framework/SystemVersion.h"
#include "framework/Text.h"
#include "framework/WinApp.h"
#include "render/DisplayGeometry.h"

#include <algorithm>
#include <cwctype>
#include <string>

using namespace settings;

namespace {

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = wchar_t(std::towupper(c));
    return text;
}

bool FileExists(const std::wstring& pattern) {
    WIN32_FIND_DATAW data;
    return static_cast<bool>(FindHandle(FindFirstFileW(pattern.c_str(), &data)));
}

int VirtualScreenSide() { return std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)); }

}  // namespace

void CBodyDlg::LoadSettings() {
    const CWinApp& app = *AfxGetApp();
    const int storedDrives = Read(app, kDrive);
    useShellQuery = Read(app, kShellQuery, IsVistaOrLater(SystemVersion()) ? 1 : 0);
    // No list saved yet: candidates from the registry alone, checked on disk by the first question.
    if (storedDrives == 0 && useShellQuery == 0) ScanRecycleFolders(0);
    // Only the values that exist cost time, whatever "Drive" claims.
    const std::vector<int> trashIndices = TrashIndicesToRead(storedDrives, app.GetProfileEntries(kStatus));
    for (int i : trashIndices) {
        std::string folder = Read(app, StringKey{kStatus, TrashKey(i).c_str(), ""});
        if (!ListContains(recycleFolders, folder)) recycleFolders.AddTail(folder);
    }

    emptyPicture = Read(app, kEmpty);
    fullPicture = Read(app, kFull);
    sound = Read(app, kSound);
    emptySound = Read(app, kEmptySound);
    fullSound = Read(app, kFullSound);
    size = Read(app, kSize);
    interval = Read(app, kInterval);
    alpha = Read(app, kAlpha);
    windowLevel = Read(app, kWindowLevel);
    noMove = Read(app, kNoMove);
    toolTip = Read(app, kShowToolTip);
    maxSize = Read(app, kMaxSize);
    effect = Read(app, kEffect);

    fontName = Read(app, kFontName);
    storedLabel = Read(app, kLabel);
    fontSize = Read(app, kFontSize);
    fontStyle = Read(app, kFontStyle);
    wait = Read(app, kWait);
    labelEffect = Read(app, kLabelEffect);

    language = Read(app, kLanguage);
    startup = Read(app, kStartup);
    hideTrashCan = Read(app, kHideTrashCan);

    // Beyond the bound, one drawing would take seconds and gigabytes, and the window would land
    // off the screen; such a size is as unusable as 0.
    const int sizeBound = SizeBound(VirtualScreenSide(), maxSize);
    if (size <= 0 || size > sizeBound) size = 48;
    // The settings dialog offers sizes up to "MaxSize".
    maxSize = std::min(maxSize, sizeBound);
    interval = CorrectedInterval(interval);
    alpha = CorrectedAlpha(alpha);
    fontSize = CorrectedFontSize(fontSize, GetSystemMetrics(SM_CYSCREEN));
    if (language.empty()) language = DefaultLanguage(GetSystemDefaultLangID());
    ChooseLabelTemplate();
}

void CBodyDlg::ChooseLabelTemplate() {
    // The label's text stays 8-bit, in the system's code page, as the stored template is.
    labelFormat = storedLabel.empty() ? Narrow(languageTable.Text(LanguageText::LabelTemplate)) : storedLabel;
}

void CBodyDlg::ValidateMediaPaths() {
    if (Upper(emptyPicture).find(L".PNG") == std::wstring::npos) emptyPicture = kDefaultEmptyPicture;
    if (Upper(fullPicture).find(L".PNG") == std::wstring::npos) fullPicture = kDefaultFullPicture;
    if (!FileExists(emptyPicture)) emptyPicture = kDefaultEmptyPicture;
    if (!FileExists(fullPicture)) fullPicture = kDefaultFullPicture;
    if (!FileExists(emptySound)) emptySound = kDefaultSound;
    if (!FileExists(fullSound)) fullSound = kDefaultSound;
}

POINT CBodyDlg::ReadPosition() const {
    const CWinApp& app = *AfxGetApp();
    const POINT fallback = DefaultCanPosition(size, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const POINT stored{Read(app, kLeft, fallback.x), Read(app, kTop, fallback.y)};
    // Saved on a monitor that is gone, the can would come up where no screen shows it.
    return ReachablePosition(stored, SIZE{size, size}, WorkAreas());
}

void CBodyDlg::SaveSettings() {
    CWinApp& app = *AfxGetApp();
    const RECT rect = GetWindowRect();
    Write(app, kLeft, rect.left);
    Write(app, kTop, rect.top);

    Write(app, kSize, size);
    Write(app, kAlpha, alpha);
    Write(app, kEmpty, emptyPicture);
    Write(app, kFull, fullPicture);
    Write(app, kSound, sound);
    Write(app, kEmptySound, emptySound);
    Write(app, kFullSound, fullSound);
    Write(app, kWindowLevel, windowLevel);
    Write(app, kNoMove, noMove);
    Write(app, kShowToolTip, toolTip);
    Write(app, kDrive, recycleFolders.GetCount());
    Write(app, kShellQuery, useShellQuery);
    Write(app, kStartup, startup);
    Write(app, kHideTrashCan, hideTrashCan);
    Write(app, kLanguage, language);

    // Most slots do not exist; deleting those fails, as it should.
    for (int i = 0; i < kTrashSlotsCleared; ++i) app.WriteProfileString(kStatus, TrashKey(i).c_str(), nullptr);
    int index = 0;
    for (const std::string& folder : recycleFolders) Write(app, StringKey{kStatus, TrashKey(index++).c_str(), ""}, folder);
}
