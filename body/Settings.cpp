// The can's settings: one record with every setting's default, read, corrected and written by
// functions over the record and the profile; and the plain rules of the corrections.
#include "Settings.h"

#include "framework/Handles.h"
#include "framework/ProgramPath.h"
#include "framework/SystemVersion.h"
#include "framework/Text.h"
#include "framework/Trace.h"
#include "framework/WinApp.h"
#include "lang/LanguageTable.h"
#include "render/LabelDrawing.h"
#include "render/LabelText.h"
#include "render/PictureHeader.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <utility>

namespace {

constexpr char kStatus[] = "Status";
constexpr char kToolTip[] = "ToolTip";
constexpr char kPosition[] = "Position";
// The drops to put back: "Drop0" the oldest, one item a line.
constexpr char kPutBack[] = "PutBack";
// How many recycle folders the list holds; they are "Trash0", "Trash1", ...
constexpr char kDrive[] = "Drive";
// A save clears this many "Trash%d" slots first.
constexpr int kTrashSlotsCleared = 20;

enum class Kept { Saved, ReadOnly };

// Every setting but the position and the recycle folders, once: where it is stored, and whether
// the program writes it back. The default is the record's own.
template <typename Record, typename Visit>
void ForEachSetting(Record& s, Visit&& visit) {
    visit(kStatus, "SHQueryRecycleBin", s.askShell, Kept::Saved);
    visit(kStatus, "Empty", s.emptyPicture, Kept::Saved);
    visit(kStatus, "Full", s.fullPicture, Kept::Saved);
    visit(kStatus, "Sound", s.playSounds, Kept::Saved);
    visit(kStatus, "EmptySound", s.emptySound, Kept::Saved);
    visit(kStatus, "FullSound", s.fullSound, Kept::Saved);
    visit(kStatus, "Size", s.size, Kept::Saved);
    visit(kStatus, "Interval", s.interval, Kept::ReadOnly);
    visit(kStatus, "Alpha", s.alpha, Kept::Saved);
    visit(kStatus, "WindowLevel", s.windowLevel, Kept::Saved);
    visit(kStatus, "NoMove", s.lockedPosition, Kept::Saved);
    // Earlier versions wrote this one as "Tooltip"; value names ignore case, so both are this value.
    visit(kStatus, "ToolTip", s.showTrashInformation, Kept::Saved);
    visit(kStatus, "MaxSize", s.maxSize, Kept::ReadOnly);
    visit(kStatus, "Effect", s.fades, Kept::ReadOnly);
    visit(kStatus, "Language", s.language, Kept::Saved);
    visit(kStatus, "Startup", s.startWithWindows, Kept::Saved);
    visit(kStatus, "HideTrashCan", s.hideStandardIcon, Kept::Saved);
    visit(kStatus, "Hotkey", s.hotkey, Kept::Saved);
    visit(kToolTip, "FontName", s.storedFontName, Kept::ReadOnly);
    visit(kToolTip, "Label", s.storedLabel, Kept::ReadOnly);
    visit(kToolTip, "FontSize", s.label.fontSize, Kept::ReadOnly);
    visit(kToolTip, "FontStyle", s.label.fontStyle, Kept::ReadOnly);
    visit(kToolTip, "Wait", s.label.wait, Kept::ReadOnly);
    visit(kToolTip, "Effect", s.label.fades, Kept::ReadOnly);
    visit(kPutBack, "Drop", s.putBack, Kept::Saved);
}

int ReadValue(const CWinApp& app, const char* section, const char* name, int fallback) {
    return app.GetProfileInt(section, name, fallback);
}

// A switch is on for any number but 0, as the program always read it; it is written as 0 or 1.
bool ReadValue(const CWinApp& app, const char* section, const char* name, bool fallback) {
    return app.GetProfileInt(section, name, fallback ? 1 : 0) != 0;
}

// Any number as it was stored: the corrections bring it to a level there is.
WindowLevel ReadValue(const CWinApp& app, const char* section, const char* name, WindowLevel fallback) {
    return WindowLevel(app.GetProfileInt(section, name, int(fallback)));
}

// Read wide: a value an 8-bit program stored reads as the same text.
std::wstring ReadValue(const CWinApp& app, const char* section, const char* name, const std::wstring& fallback) {
    return app.GetProfileString(section, name, fallback.c_str());
}

// A failed write leaves the stored value as it was; the run goes on with the record.
void WriteValue(CWinApp& app, const char* section, const char* name, int value) {
    if (!app.WriteProfileInt(section, name, value)) TraceFailure("WriteProfileInt");
}

void WriteValue(CWinApp& app, const char* section, const char* name, bool value) {
    WriteValue(app, section, name, value ? 1 : 0);
}

void WriteValue(CWinApp& app, const char* section, const char* name, WindowLevel value) {
    WriteValue(app, section, name, int(value));
}

void WriteValue(CWinApp& app, const char* section, const char* name, const std::wstring& value) {
    if (!app.WriteProfileString(section, name, value)) TraceFailure("WriteProfileString");
}

// An item a line: its key, place and time of deletion, then its other columns, which hold tabs
// themselves; no name, path or column holds a line end.
std::wstring StoredDrop(const KeptDrop& drop) {
    std::wstring text;
    for (const KeptItem& item : drop)
        text += item.key + L'\t' + item.originalPath + L'\t' + item.deleted + L'\t' + item.details + L'\n';
    return text;
}

// A line with fewer fields than StoredDrop writes is no item: left out.
KeptDrop ReadStoredDrop(const std::wstring& text) {
    KeptDrop drop;
    size_t line = 0;
    while (line < text.size()) {
        size_t end = text.find(L'\n', line);
        if (end == std::wstring::npos) end = text.size();
        const size_t path = text.find(L'\t', line);
        const size_t deleted = path < end ? text.find(L'\t', path + 1) : std::wstring::npos;
        const size_t details = deleted < end ? text.find(L'\t', deleted + 1) : std::wstring::npos;
        if (details < end && deleted > path + 1)
            drop.push_back(KeptItem{text.substr(line, path - line), text.substr(path + 1, deleted - path - 1),
                                    text.substr(deleted + 1, details - deleted - 1),
                                    text.substr(details + 1, end - details - 1)});
        line = end + 1;
    }
    return drop;
}

std::string DropKey(const char* name, size_t index) { return name + std::to_string(index); }

// The drops under "<name>0", "<name>1", ... up to the first missing one.
std::vector<KeptDrop> ReadValue(const CWinApp& app, const char* section, const char* name,
                                const std::vector<KeptDrop>&) {
    std::vector<KeptDrop> drops;
    for (size_t i = 0; i < kDropsKept; ++i) {
        KeptDrop drop = ReadStoredDrop(ReadValue(app, section, DropKey(name, i).c_str(), std::wstring()));
        if (drop.empty()) break;
        drops.push_back(std::move(drop));
    }
    return drops;
}

void WriteValue(CWinApp& app, const char* section, const char* name, const std::vector<KeptDrop>& drops) {
    for (size_t i = 0; i < kDropsKept; ++i) {
        if (i < drops.size())
            WriteValue(app, section, DropKey(name, i).c_str(), StoredDrop(drops[i]));
        else
            // Most of these do not exist; deleting those fails, as it should.
            app.WriteProfileString(section, DropKey(name, i).c_str(), nullptr);
    }
}

std::string TrashKey(int index) { return "Trash" + std::to_string(index); }

// The index of a value named "Trash<index>" as TrashKey writes it (any case, as the registry
// matches names), or -1.
int TrashIndex(const std::wstring& name) {
    constexpr wchar_t kPrefix[] = L"trash";
    constexpr size_t kPrefixLength = 5;
    if (name.size() <= kPrefixLength || name.size() > kPrefixLength + 10) return -1;
    for (size_t i = 0; i < kPrefixLength; ++i)
        if (std::towlower(name[i]) != kPrefix[i]) return -1;
    // "Trash01" is never asked for: indices are written without leading zeros.
    if (name[kPrefixLength] == L'0' && name.size() > kPrefixLength + 1) return -1;
    long long index = 0;
    for (size_t i = kPrefixLength; i < name.size(); ++i) {
        if (name[i] < L'0' || name[i] > L'9') return -1;
        index = index * 10 + (name[i] - L'0');
    }
    return index > INT_MAX ? -1 : int(index);
}

void ReadRecycleFolders(const CWinApp& app, CStringList& folders) {
    // Only the values that exist cost time, whatever "Drive" claims.
    for (int i : TrashIndicesToRead(app.GetProfileInt(kStatus, kDrive, 0), app.GetProfileEntries(kStatus))) {
        // Read wide, as the folder way searches for it: a folder named outside the code page stays whole.
        const std::wstring folder = ReadValue(app, kStatus, TrashKey(i).c_str(), std::wstring());
        if (!ListContains(folders, folder)) folders.AddTail(folder);
    }
}

void WriteRecycleFolders(CWinApp& app, const CStringList& folders) {
    WriteValue(app, kStatus, kDrive, folders.GetCount());
    // Most slots do not exist; deleting those fails, as it should.
    for (int i = 0; i < kTrashSlotsCleared; ++i) app.WriteProfileString(kStatus, TrashKey(i).c_str(), nullptr);
    int index = 0;
    for (const std::wstring& folder : folders) WriteValue(app, kStatus, TrashKey(index++).c_str(), folder);
}


std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = wchar_t(std::towupper(c));
    return text;
}

bool FileExists(const std::wstring& pattern) {
    WIN32_FIND_DATAW data;
    return static_cast<bool>(FindHandle(FindFirstFileW(InProgramFolder(pattern).c_str(), &data)));
}

}  // namespace

MachineFacts ThisMachine() {
    return MachineFacts{std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)),
                        SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                        IsVistaOrLater(SystemVersion())};
}

CanSettings ReadCanSettings(const CWinApp& app, const MachineFacts& machine) {
    CanSettings s;
    // From Vista on the recycle folders that the other way reads are gone.
    s.askShell = machine.vistaOrLater ? 1 : 0;
    ForEachSetting(s, [&app](const char* section, const char* name, auto& value, Kept) {
        value = ReadValue(app, section, name, value);
    });
    ReadRecycleFolders(app, s.recycleFolders);
    CorrectSettings(s, machine);
    // The default needs the corrected size.
    const POINT fallback = DefaultCanPosition(s.size, machine.primaryScreen.cx, machine.primaryScreen.cy);
    s.position = POINT{ReadValue(app, kPosition, "left", int(fallback.x)),
                       ReadValue(app, kPosition, "top", int(fallback.y))};
    s.label.formats = LabelFormats{s.storedLabel, s.storedLabel, s.storedLabel};
    if (!s.storedFontName.empty()) s.label.fontName = s.storedFontName;
    return s;
}

void CorrectSettings(CanSettings& s, const MachineFacts& machine) {
    // Beyond the bound, one drawing would take seconds and gigabytes, and the window would land
    // off the screen; such a size is as unusable as 0.
    const int sizeBound = SizeBound(machine.virtualScreenSide, s.maxSize);
    if (s.size <= 0 || s.size > sizeBound) s.size = 48;
    // The settings dialog offers sizes up to "MaxSize".
    s.maxSize = std::min(s.maxSize, sizeBound);
    s.interval = CorrectedInterval(s.interval);
    s.alpha = CorrectedAlpha(s.alpha);
    s.label.fontSize = CorrectedFontSize(s.label.fontSize, machine.primaryScreen.cy);
    s.windowLevel = CorrectedWindowLevel(s.windowLevel);
    s.storedLabel = CutWhole(std::move(s.storedLabel), kLabelTemplateBound);
}

bool FolderListStored(const CWinApp& app) { return app.GetProfileInt(kStatus, kDrive, 0) != 0; }

void CorrectMediaPaths(CanSettings& s) {
    if (Upper(s.emptyPicture).find(L".PNG") == std::wstring::npos) s.emptyPicture = kDefaultEmptyPicture;
    if (Upper(s.fullPicture).find(L".PNG") == std::wstring::npos) s.fullPicture = kDefaultFullPicture;
    if (!FileExists(s.emptyPicture)) s.emptyPicture = kDefaultEmptyPicture;
    if (!FileExists(s.fullPicture)) s.fullPicture = kDefaultFullPicture;
    if (!FileExists(s.emptySound)) s.emptySound = kDefaultSound;
    if (!FileExists(s.fullSound)) s.fullSound = kDefaultSound;
}

void ChooseLabelLanguage(CanSettings& s, const CLanguageTable& language) {
    s.label.formats = s.storedLabel.empty() ? LabelFormats{language.Text(LanguageText::LabelItems),
                                                           language.Text(LanguageText::LabelOneItem),
                                                           language.Text(LanguageText::LabelEmptyBin)}
                                            : LabelFormats{s.storedLabel, s.storedLabel, s.storedLabel};
    // A font the system lacks gives way to the system's interface face when the label draws.
    s.label.fontName = !s.storedFontName.empty() ? s.storedFontName
                       : !language.Font().empty() ? language.Font()
                                                  : LabelStyle{}.fontName;
}

void WriteCanSettings(CWinApp& app, const CanSettings& s) {
    WriteValue(app, kPosition, "left", int(s.position.x));
    WriteValue(app, kPosition, "top", int(s.position.y));
    ForEachSetting(s, [&app](const char* section, const char* name, const auto& value, Kept kept) {
        if (kept == Kept::Saved) WriteValue(app, section, name, value);
    });
    WriteRecycleFolders(app, s.recycleFolders);
}

void WriteFirstStartValues(CWinApp& app, const FirstStartValues& values) {
    CanSettings record;
    ForEachSetting(record, [&](const char* section, const char* name, const auto& member, Kept) {
        const void* setting = &member;
        const std::optional<int>& given = setting == &record.startWithWindows        ? values.startup
                                          : setting == &record.hideStandardIcon ? values.hideTrashCan
                                                                            : std::optional<int>();
        // No integer reads back as both fallbacks: only a missing (or unreadable) value does.
        const bool stored = app.GetProfileInt(section, name, 0) == app.GetProfileInt(section, name, 1);
        if (given && !stored) WriteValue(app, section, name, *given);
    });
}

std::vector<int> TrashIndicesToRead(int drive, const std::vector<std::wstring>& valueNames) {
    std::vector<int> stored;
    for (const std::wstring& name : valueNames) {
        const int index = TrashIndex(name);
        if (index >= 0 && index < drive) stored.push_back(index);
    }
    std::sort(stored.begin(), stored.end());
    std::vector<int> toRead;
    int next = 0;  // the first index not yet accounted for
    for (int index : stored) {
        // A run of missing values adds one empty string at most: the first of them stands for all.
        if (index > next) toRead.push_back(next);
        toRead.push_back(index);
        next = index + 1;
    }
    if (next < drive) toRead.push_back(next);
    return toRead;
}

int SizeBound(int screenSide, int maxSize) {
    // Larger squares draw more pixels than the largest picture, more than a fade step has time for.
    return maxSize <= kLargestPictureSide ? std::max(screenSide, maxSize) : screenSide;
}

int CorrectedFontSize(int fontSize, int screenHeight) {
    if (fontSize <= 0) return LabelStyle{}.fontSize;
    return std::min(fontSize, LabelSizeBound(screenHeight));
}

int CorrectedAlpha(int alpha) {
    // Only the lowest 8 bits would reach the screen: 256 would draw the can fully transparent.
    constexpr int kOpaque = 255;
    return alpha <= 0 || alpha > kOpaque ? kOpaque : alpha;
}

WindowLevel CorrectedWindowLevel(WindowLevel level) {
    return WindowLevel(std::clamp(int(level), int(WindowLevel::Bottom), int(WindowLevel::Top)));
}

int CorrectedInterval(int interval) {
    constexpr int kDay = 24 * 60 * 60 * 1000;
    return interval <= 0 || interval > kDay ? kDefaultInterval : interval;
}

POINT DefaultCanPosition(int size, int screenWidth, int screenHeight) {
    return POINT{(screenWidth + size) / 2, (screenHeight + size) / 2};
}

