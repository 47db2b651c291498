// The can's context menu, built afresh at every opening from the text table, the settings and the bin.
#include "BodyDlg.h"
#include "CanMenu.h"
#include "MenuPlacement.h"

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
    const MenuHandle menu = BuildCanMenu(CanMenuState{settings, bin.IsEmpty(), PutBackOffered()}, languageTable);
    // The chosen command reaches the owner as WM_COMMAND once the menu has closed.
    const RECT can = GetWindowRect();
    const UINT dpi = displays.DpiAt(POINT{can.left + (can.right - can.left) / 2, can.top + (can.bottom - can.top) / 2});
    const POINT at = MenuPoint(point, can, PopupMenuSize(menu.get(), dpi));
    menuDarkness.BeforeMenu();
    if (!TrackPopupMenu(menu.get(), 0, at.x, at.y, 0, owner, nullptr)) TraceFailure("TrackPopupMenu");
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
