// The can's context menu, built afresh at every opening from the text table, the settings and the bin.
#include "BodyDlg.h"
#include "MenuPlacement.h"
#include "SizeCommands.h"

#include "framework/Text.h"
#include "framework/Trace.h"
#include "lang/LanguageFile.h"
#include "res/resource.h"

#include <string>

namespace {

UINT CheckedWhen(bool on) { return on ? MF_CHECKED : MF_UNCHECKED; }

// The wide calls show a language file's texts as the file means them, whatever the system's code page.
void AppendItem(HMENU menu, UINT flags, UINT_PTR command, const std::wstring& text) {
    if (!AppendMenuW(menu, MF_STRING | flags, command, text.c_str())) TraceFailure("AppendMenuW");
}

void AppendSeparator(HMENU menu) {
    if (!AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) TraceFailure("AppendMenuW");
}

// Once appended, the submenu is destroyed with its parent.
void AppendSubmenu(HMENU parent, MenuHandle& submenu, const std::wstring& text) {
    if (AppendMenuW(parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.get()), text.c_str()))
        submenu.release();
    else
        TraceFailure("AppendMenuW");
}

}  // namespace

void CBodyDlg::OnContextMenu(HWND owner, POINT point) {
    AskBeforeMenu();
    // The end of the session may have come while the menu waited for the bin: a menu opened now
    // would hold the program until someone closed it.
    if (programEnding) return;
    const CLanguageTable& texts = languageTable;
    MenuHandle menu(CreatePopupMenu());
    AppendItem(menu.get(), 0, IDM_OPEN, texts.Text(LanguageText::MenuOpen));
    // Shown bold: what a double-click on the can does.
    if (!SetMenuDefaultItem(menu.get(), IDM_OPEN, FALSE)) TraceFailure("SetMenuDefaultItem");
    AppendItem(menu.get(), 0, IDM_EXPLORE, texts.Text(LanguageText::MenuExplore));
    AppendItem(menu.get(), IsRecycleBinEmpty() ? MF_GRAYED : 0, IDM_EMPTY_RECYCLE_BIN, texts.Text(LanguageText::MenuEmpty));
    AppendSeparator(menu.get());
    AppendItem(menu.get(), 0, IDM_PROPERTIES, texts.Text(LanguageText::MenuProperties));
    AppendSeparator(menu.get());

    MenuHandle program(CreatePopupMenu());
    const HMENU programMenu = program.get();
    AppendSubmenu(menu.get(), program, texts.Text(LanguageText::MenuProgram));
    AppendItem(programMenu, 0, IDM_EDIT, texts.Text(LanguageText::MenuEdit));
    AppendItem(programMenu, CanPutBack() ? 0 : MF_GRAYED, IDM_PUT_BACK, texts.Text(LanguageText::MenuPutBack));
    AppendSeparator(programMenu);

    MenuHandle sizes(CreatePopupMenu());
    for (const SizeCommand& item : kSizeCommands) {
        const std::wstring text = std::to_wstring(item.pixels) + L" x " + std::to_wstring(item.pixels);
        AppendItem(sizes.get(), CheckedWhen(item.pixels == settings.size), item.command, text);
    }
    AppendSubmenu(programMenu, sizes, texts.Text(LanguageText::MenuSize));

    // Reads only the language files that are new or changed since the last opening.
    languageTable.ListLanguages(WorkingDirectory());
    if (!texts.Languages().empty()) {
        MenuHandle languages(CreatePopupMenu());
        UINT command = IDM_LANGUAGE_FIRST;
        for (const LanguageChoice& choice : texts.Languages())
            AppendItem(languages.get(), CheckedWhen(SameIgnoringCase(choice.name, settings.language)), command++, choice.shown);
        AppendSubmenu(programMenu, languages, texts.Text(LanguageText::MenuLanguage));
    }

    AppendItem(programMenu, CheckedWhen(settings.noMove != 0), IDM_LOCKED_POSITION, texts.Text(LanguageText::MenuLockedPosition));
    AppendItem(programMenu, CheckedWhen(settings.toolTip != 0), IDM_TRASH_INFORMATION, texts.Text(LanguageText::MenuTrashInformation));
    AppendItem(programMenu, CheckedWhen(settings.sound != 0), IDM_PLAY_SOUND, texts.Text(LanguageText::MenuPlaySound));
    AppendSeparator(programMenu);
    AppendItem(programMenu, 0, IDM_ABOUT, texts.Text(LanguageText::MenuAbout));
    AppendItem(programMenu, 0, IDM_REMOVE, texts.Text(LanguageText::MenuRemove));
    AppendItem(programMenu, 0, IDM_EXIT, texts.Text(LanguageText::MenuExit));

    // The chosen command reaches the owner as WM_COMMAND once the menu has closed.
    const POINT at = MenuPoint(point, GetWindowRect(), PopupMenuSize(menu.get()));
    if (!TrackPopupMenu(menu.get(), 0, at.x, at.y, 0, owner, nullptr)) TraceFailure("TrackPopupMenu");
}

void CBodyDlg::OnNcRButtonUp() {
    if (settings.toolTip && label.IsShown()) label.Hide(true);
    POINT cursor{};
    if (!GetCursorPos(&cursor)) TraceFailure("GetCursorPos");
    OnContextMenu(GetSafeHwnd(), cursor);
}

void CBodyDlg::OnChooseLanguage(int position) {
    if (size_t(position) >= languageTable.Languages().size()) return;
    // The setting keeps the file's identifying name, not the one the list shows.
    settings.language = languageTable.Languages()[size_t(position)].name;
    languageTable.LoadLanguage(settings.language, WorkingDirectory());
    ChooseLabelTemplate(settings, languageTable);
    label.SetFormat(settings.label.format);
}
