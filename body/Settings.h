// The settings store's layout, each key named once with its default, and its plain rules.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CWinApp;

namespace settings {

constexpr char kStatus[] = "Status";
constexpr char kToolTip[] = "ToolTip";
constexpr char kPosition[] = "Position";

struct IntKey {
    const char* section;
    const char* name;
    int fallback;
};
struct StringKey {
    const char* section;
    const char* name;
    const char* fallback;
};
// A file's path: kept in UTF-16, so that a name in any script is opened and saved back unchanged.
struct PathKey {
    const char* section;
    const char* name;
    const wchar_t* fallback;
};

constexpr wchar_t kDefaultEmptyPicture[] = L"icon\\empty.png";
constexpr wchar_t kDefaultFullPicture[] = L"icon\\full.png";
constexpr wchar_t kDefaultSound[] = L"sound\\Recycle.wav";

constexpr IntKey kDrive{kStatus, "Drive", 0};
// The default depends on the system's version; see LoadSettings.
constexpr IntKey kShellQuery{kStatus, "SHQueryRecycleBin", 0};
constexpr PathKey kEmpty{kStatus, "Empty", kDefaultEmptyPicture};
constexpr PathKey kFull{kStatus, "Full", kDefaultFullPicture};
constexpr IntKey kSound{kStatus, "Sound", 1};
constexpr PathKey kEmptySound{kStatus, "EmptySound", kDefaultSound};
constexpr PathKey kFullSound{kStatus, "FullSound", kDefaultSound};
constexpr IntKey kSize{kStatus, "Size", 128};
constexpr IntKey kInterval{kStatus, "Interval", 2000};
constexpr IntKey kAlpha{kStatus, "Alpha", 255};
constexpr IntKey kWindowLevel{kStatus, "WindowLevel", 0};
constexpr IntKey kNoMove{kStatus, "NoMove", 0};
// Earlier versions wrote this one as "Tooltip"; value names ignore case, so both are this value.
constexpr IntKey kShowToolTip{kStatus, "ToolTip", 0};
constexpr IntKey kMaxSize{kStatus, "MaxSize", 256};
constexpr IntKey kEffect{kStatus, "Effect", 1};
constexpr StringKey kLanguage{kStatus, "Language", ""};
constexpr IntKey kStartup{kStatus, "Startup", 1};
constexpr IntKey kHideTrashCan{kStatus, "HideTrashCan", 0};

constexpr StringKey kFontName{kToolTip, "FontName", "Tahoma"};
// None stored: the language gives the template (CBodyDlg::ChooseLabelTemplate).
constexpr StringKey kLabel{kToolTip, "Label", ""};
constexpr IntKey kFontSize{kToolTip, "FontSize", 18};
constexpr IntKey kFontStyle{kToolTip, "FontStyle", 1};
constexpr IntKey kWait{kToolTip, "Wait", 500};
constexpr IntKey kLabelEffect{kToolTip, "Effect", 1};

// The defaults of these two need the final size; see DefaultCanPosition.
constexpr IntKey kLeft{kPosition, "left", 0};
constexpr IntKey kTop{kPosition, "top", 0};

// The recycle folders are "Trash0", "Trash1", ...; a save clears this many slots first.
std::string TrashKey(int index);
constexpr int kTrashSlotsCleared = 20;

int Read(const CWinApp& app, const IntKey& key);
int Read(const CWinApp& app, const IntKey& key, int fallback);
std::string Read(const CWinApp& app, const StringKey& key);
std::wstring Read(const CWinApp& app, const PathKey& key);
void Write(CWinApp& app, const IntKey& key, int value);
void Write(CWinApp& app, const StringKey& key, const std::string& value);
void Write(CWinApp& app, const PathKey& key, const std::wstring& value);

}  // namespace settings

// Which "Trash%d" values to read, in order, for a stored "Drive" and the names of the values that
// exist: the list that reading 0 to Drive - 1 gives, as missing values read as the empty string
// and repeats are skipped, but only as long to read as the values that exist.
std::vector<int> TrashIndicesToRead(int drive, const std::vector<std::wstring>& valueNames);

// The largest "Size" that is drawn: the larger side of the virtual screen, or a larger "MaxSize"
// while that is no larger than the largest picture drawn.
int SizeBound(int screenSide, int maxSize);

// "FontSize" as the label is drawn: 0 or less gives the default, and no size is larger than a
// quarter of the primary screen's height (at least 1).
int CorrectedFontSize(int fontSize, int screenHeight);

// "Alpha" as the can is drawn: 0 or less, and above 255, give 255.
int CorrectedAlpha(int alpha);

// "Interval" within what a timer does: 0 or less, or above a day, gives the default.
int CorrectedInterval(int interval);

// The can's top-left corner when none is stored: half a size right of and below the screen centre.
POINT DefaultCanPosition(int size, int screenWidth, int screenHeight);

// The display name of the interface language for a system default language identifier.
std::string DefaultLanguage(LANGID systemLanguage);
