// The can's context menu, built from its table: the bin's commands, then the program's submenu
// with the sizes, the languages and the switches.
#include "CanMenu.h"
#include "SizeCommands.h"

#include "framework/Trace.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageTable.h"
#include "res/resource.h"

#include "render/LabelText.h"

#include <string>

namespace {

enum class Row { Item, DefaultItem, Separator, Program, Sizes, Languages, PutBack };

struct MenuRow {
    Row row;
    UINT command;
    LanguageText text;
    // The item's check or greying; null for a plain one.
    UINT (*flags)(const CanMenuState&);
};

UINT CheckedWhen(bool on) { return on ? MF_CHECKED : MF_UNCHECKED; }

// The text here is only a filler: AppendRow looks up a text for every row before it branches, and
// the separator branch ignores it.
const MenuRow kSeparator{Row::Separator, 0, LanguageText::MenuOpen, nullptr};

// A new command is one row here.
const MenuRow kTopRows[] = {
    // Shown bold: what a double-click on the can does.
    {Row::DefaultItem, IDM_OPEN, LanguageText::MenuOpen, nullptr},
    {Row::Item, IDM_EXPLORE, LanguageText::MenuExplore, nullptr},
    {Row::Item, IDM_EMPTY_RECYCLE_BIN, LanguageText::MenuEmpty,
     [](const CanMenuState& s) -> UINT { return s.binEmpty ? MF_GRAYED : 0; }},
    kSeparator,
    {Row::Item, IDM_PROPERTIES, LanguageText::MenuProperties, nullptr},
    kSeparator,
    {Row::Program, 0, LanguageText::MenuProgram, nullptr},
};

const MenuRow kProgramRows[] = {
    {Row::Item, IDM_EDIT, LanguageText::MenuEdit, nullptr},
    {Row::PutBack, IDM_PUT_BACK, LanguageText::MenuPutBack, nullptr},
    kSeparator,
    {Row::Sizes, 0, LanguageText::MenuSize, nullptr},
    {Row::Languages, 0, LanguageText::MenuLanguage, nullptr},
    {Row::Item, IDM_LOCKED_POSITION, LanguageText::MenuLockedPosition,
     [](const CanMenuState& s) { return CheckedWhen(s.settings.lockedPosition != 0); }},
    {Row::Item, IDM_TRASH_INFORMATION, LanguageText::MenuTrashInformation,
     [](const CanMenuState& s) { return CheckedWhen(s.settings.showTrashInformation != 0); }},
    {Row::Item, IDM_PLAY_SOUND, LanguageText::MenuPlaySound,
     [](const CanMenuState& s) { return CheckedWhen(s.settings.playSounds != 0); }},
    kSeparator,
    {Row::Item, IDM_ABOUT, LanguageText::MenuAbout, nullptr},
    {Row::Item, IDM_REMOVE, LanguageText::MenuRemove, nullptr},
    {Row::Item, IDM_EXIT, LanguageText::MenuExit, nullptr},
};

// The wide calls show a language file's texts as the file means them, whatever the system's code page.
void AppendItem(HMENU menu, UINT flags, UINT_PTR command, const std::wstring& text) {
    if (!AppendMenuW(menu, MF_STRING | flags, command, text.c_str())) TraceFailure("AppendMenuW");
}

void AppendSeparator(HMENU menu) {
    if (!AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) TraceFailure("AppendMenuW");
}

// Once appended, the submenu is destroyed with its parent.
void AppendSubmenu(HMENU parent, MenuHandle submenu, const std::wstring& text) {
    // With MF_POPUP the command argument carries the submenu's handle. Ownership is given up only
    // after the append succeeded; on failure no parent has taken the submenu, so it stays with its
    // handle object.
    if (AppendMenuW(parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.get()), text.c_str()))
        submenu.release();
    else
        TraceFailure("AppendMenuW");
}

// A name's "&" shows as itself, not as the mark of the next letter.
std::wstring MenuLetters(const std::wstring& name) {
    std::wstring text;
    for (const wchar_t c : name) {
        if (c == L'&') text.push_back(L'&');
        text.push_back(c);
    }
    return text;
}

// As the shell's windows name their undo: what it puts back, by name when it is one item.
void AppendPutBack(HMENU menu, const MenuRow& row, const PutBackOffer& offer, const CLanguageTable& texts) {
    if (!offer.count) {
        AppendItem(menu, MF_GRAYED, row.command, texts.Text(row.text));
        return;
    }
    std::wstring text = texts.Text(offer.count == 1 ? LanguageText::MenuPutBackItem : LanguageText::MenuPutBackItems);
    ReplaceFirst(L"%1", offer.count == 1 ? MenuLetters(offer.onlyName) : std::to_wstring(offer.count), text);
    AppendItem(menu, 0, row.command, text);
}

MenuHandle SizeMenu(const CanMenuState& state) {
    MenuHandle sizes(CreatePopupMenu());
    for (const SizeCommand& item : kSizeCommands) {
        const std::wstring text = std::to_wstring(item.pixels) + L" x " + std::to_wstring(item.pixels);
        // The check needs an exact match: at a size of 64 only a "64 x 64" row is checked, and a
        // size outside the table leaves all rows unchecked.
        AppendItem(sizes.get(), CheckedWhen(item.pixels == state.settings.size), item.command, text);
    }
    return sizes;
}

MenuHandle LanguageMenu(const CanMenuState& state, const CLanguageTable& texts) {
    MenuHandle languages(CreatePopupMenu());
    // Commands follow the list's order, so the third language gets IDM_LANGUAGE_FIRST + 2.
    // OnChooseLanguage indexes the same list by position, so the order must not change between
    // building the menu and handling the choice.
    UINT command = IDM_LANGUAGE_FIRST;
    for (const LanguageChoice& choice : texts.Languages())
        AppendItem(languages.get(), CheckedWhen(SameIgnoringCase(choice.name, state.settings.language)), command++,
                   choice.shown);
    return languages;
}

// Declared ahead because AppendRow and BuildRows call each other: a Program row in the top table
// builds the second table.
template <size_t count>
MenuHandle BuildRows(const MenuRow (&rows)[count], const CanMenuState& state, const CLanguageTable& texts);

void AppendRow(HMENU menu, const MenuRow& row, const CanMenuState& state, const CLanguageTable& texts) {
    const std::wstring& text = texts.Text(row.text);
    switch (row.row) {
    case Row::Item:
    case Row::DefaultItem:
        AppendItem(menu, row.flags ? row.flags(state) : 0, row.command, text);
        if (row.row == Row::DefaultItem && !SetMenuDefaultItem(menu, row.command, FALSE))
            TraceFailure("SetMenuDefaultItem");
        break;
    case Row::Separator: AppendSeparator(menu); break;
    case Row::Program: AppendSubmenu(menu, BuildRows(kProgramRows, state, texts), text); break;
    case Row::Sizes: AppendSubmenu(menu, SizeMenu(state), text); break;
    case Row::PutBack: AppendPutBack(menu, row, state.putBack, texts); break;
    case Row::Languages:
        // Without a language folder there is nothing to choose.
        if (!texts.Languages().empty()) AppendSubmenu(menu, LanguageMenu(state, texts), text);
        break;
    }
}

template <size_t count>
MenuHandle BuildRows(const MenuRow (&rows)[count], const CanMenuState& state, const CLanguageTable& texts) {
    MenuHandle menu(CreatePopupMenu());
    // A row that fails to append is traced and skipped; the rows after it are still tried.
    for (const MenuRow& row : rows) AppendRow(menu.get(), row, state, texts);
    return menu;
}

}  // namespace

// The checks and greying are fixed from the state at this moment. The caller owns the result and
// must hold it until the menu has closed.
MenuHandle BuildCanMenu(const CanMenuState& state, const CLanguageTable& texts) {
    return BuildRows(kTopRows, state, texts);
}
