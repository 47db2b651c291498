// The can's settings: one record with every setting's default, read, corrected and written by
// functions over the record and the profile; and the plain rules of the corrections.
#pragma once
#include "dialogs/DialogSettings.h"
#include "framework/StringList.h"
#include "render/LabelStyle.h"
#include "shell/BinItemKeys.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class CLanguageTable;
class CWinApp;

constexpr int kDefaultInterval = 2000;

// The settings dialog hands back its part whole; the rest it neither shows nor changes.
struct CanSettings : DialogSettings {
    // Stored without one, half a size right of and below the primary screen's centre.
    POINT position{};
    int interval = kDefaultInterval;
    // The largest size the settings dialog offers.
    int maxSize = 256;
    // The can's own fades at start and exit.
    bool fades = true;
    // The name its language file gives in [Language]; empty until set-up chooses the user's own.
    std::wstring language;
    // The label's template (the one it shows), lettering, hover delay and fade.
    LabelStyle label;
    // The template and the font the profile stores; empty: the language gives them.
    std::wstring storedLabel;
    std::wstring storedFontName;
    CStringList recycleFolders;
    // The drops Put back can still return, oldest first: the bin's names and places of their items.
    std::vector<KeptDrop> putBack;
};

// What the corrections go by.
struct MachineFacts {
    int virtualScreenSide = 0;
    SIZE primaryScreen{};
    bool vistaOrLater = false;
};
MachineFacts ThisMachine();

// Every stored value over the defaults, with the corrections below; the label shows the stored
// template and font until ChooseLabelLanguage. The recycle folders are the stored list, never scanned.
CanSettings ReadCanSettings(const CWinApp& app, const MachineFacts& machine);
// The record as the can runs by it: a size, interval, opacity, font size or window level that no
// drawing, timer or level can take gives way by the rules below, and a template is cut at its bound.
void CorrectSettings(CanSettings& settings, const MachineFacts& machine);
// False until a recycle-folder list has been saved ("Drive" 0): the folders are then to be scanned.
bool FolderListStored(const CWinApp& app);
// Pictures that are not PNG files, and pictures and sounds that are not there, give the shipped ones.
void CorrectMediaPaths(CanSettings& settings);
// The stored template, or the language's forms where none is stored; the stored font, or the one
// the language needs, or the default.
void ChooseLabelLanguage(CanSettings& settings, const CLanguageTable& language);
// The values an installer gives for the first start; none where it was given nothing.
struct FirstStartValues {
    std::optional<int> startup, hideTrashCan;
};
// Writes each given value only where the profile holds none, so that what the user chose, or an
// earlier installation set, stays.
void WriteFirstStartValues(CWinApp& app, const FirstStartValues& values);
// What the program writes back; the interval, the largest size, the fades and the label's
// lettering are only ever read, so that hand edits of them survive.
void WriteCanSettings(CWinApp& app, const CanSettings& settings);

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

// "WindowLevel" as the can keeps it: the nearest of the levels there are.
WindowLevel CorrectedWindowLevel(WindowLevel level);

// "Interval" within what a timer does: 0 or less, or above a day, gives the default.
int CorrectedInterval(int interval);

// The can's top-left corner when none is stored: half a size right of and below the screen centre.
POINT DefaultCanPosition(int size, int screenWidth, int screenHeight);

