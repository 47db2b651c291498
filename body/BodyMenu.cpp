// The can's context menu, built afresh at every opening from the text table, the settings and the bin.
#include "BodyDlg.h"
#include "CanMenu.h"

#include "framework/ProgramPath.h"
#include "framework/Trace.h"

namespace {
// The menu greys Empty Recycle Bin by a fresh answer where one comes quickly, else by the last.
constexpr DWORD kMenuAnswerMilliseconds = 250;
}  // namespace

void CBodyDlg::OnContextMenu(HWND owner, POINT point) {
    AskAnew(kMenuAnswerMilliseconds);
    // The end of the session may have come while the menu waited for the bin: a menu opened now
    // would hold the program until someone closed it.
    if (programEnding) return;
    // Reads only the language files that are new or changed since the last opening.
    languageTable.ListLanguages(RunningProgramFolder());
    const bool binEmpty = bin.IsEmpty();
    const MenuHandle built = BuildCanMenu(CanMenuState{settings, binEmpty, drops.Offered(binEmpty)}, languageTable);
    menu.Open(built.get(), hwnd, owner, point);
}

void CBodyDlg::OnNcRButtonUp() {
    HideLabel();
    POINT cursor{};
    if (!GetCursorPos(&cursor)) TraceFailure("GetCursorPos");
    OnContextMenu(GetSafeHwnd(), cursor);
}

// The language at that position of the language list, loaded and kept as the setting.
void CBodyDlg::OnChooseLanguage(int position) {
    if (size_t(position) >= languageTable.Languages().size()) return;
    // The setting keeps the file's identifying name, not the one the list shows.
    settings.language = languageTable.Languages()[size_t(position)].name;
    languageTable.LoadLanguage(settings.language, RunningProgramFolder());
    ChooseLabelLanguage(settings, languageTable);
    label.SetLanguage(settings.label.formats, settings.label.fontName);
}
