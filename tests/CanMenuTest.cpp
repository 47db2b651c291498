// The can's context menu as its table builds it, read back with the menu outline reader.
#include "body/CanMenu.h"
#include "framework/Text.h"
#include "lang/LanguageTable.h"
#include "res/resource.h"
#include "support/BuildFolder.h"
#include "support/MenuOutline.h"
#include "support/Mnemonics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::wstring SizeItems(int checked) {
    std::wstring items;
    const struct { int pixels; UINT command; } sizes[] = {
        {16, IDM_SIZE_16}, {32, IDM_SIZE_32}, {48, IDM_SIZE_48}, {64, IDM_SIZE_64}, {72, IDM_SIZE_72},
        {96, IDM_SIZE_96}, {128, IDM_SIZE_128}, {192, IDM_SIZE_192}, {256, IDM_SIZE_256},
    };
    for (const auto& s : sizes)
        items += L"    " + std::to_wstring(s.pixels) + L" x " + std::to_wstring(s.pixels) + L" " +
                 std::to_wstring(s.command) + (s.pixels == checked ? L" checked\n" : L"\n");
    return items;
}

}  // namespace

// Every switch on, the bin full, the last drop to put back, and a language file whose name is
// the setting's in other letter case.
TEST(CanMenu, ChecksAndEnablesWhatTheStateSays) {
    TempFolder folder;
    folder.WriteFile("language\\ja.lng", "[Language]\nlanguage=Japanese\nName=Nihongo\n");
    CLanguageTable texts;
    texts.ListLanguages(Widen(folder.path()));
    CanSettings settings;
    settings.size = 192;
    settings.lockedPosition = 1;
    settings.showTrashInformation = 1;
    settings.playSounds = 0;
    settings.language = L"JAPANESE";
    const MenuHandle menu = BuildCanMenu(CanMenuState{settings, false, PutBackOffer{3, L"", false}}, texts);
    EXPECT_EQ(MenuOutline(menu.get()),
              L"&Open 112 default\n"
              L"E&xplore 113\n"
              L"&Empty Recycle Bin 111\n"
              L"-\n"
              L"P&roperties 117\n"
              L"-\n"
              L"&Pailwick\n"
              L"  &Settings... 109\n"
              L"  &Put back 3 items 120\n"
              L"  -\n"
              L"  Si&ze\n" +
                  SizeItems(192) +
                  L"  Lan&guage\n"
                  L"    Nihongo " + std::to_wstring(IDM_LANGUAGE_FIRST) + L" checked\n"
                  L"  &Locked position 116 checked\n"
                  L"  Trash &information 119 checked\n"
                  L"  Play s&ound 114\n"
                  L"  -\n"
                  L"  &About Pailwick 16\n"
                  L"  &Remove from this computer... 121\n"
                  L"  E&xit 101\n");
}

// The defaults at a size the menu does not offer, the bin empty, nothing to put back and no
// language files: the greyed commands, no size checked, no language submenu.
TEST(CanMenu, GreysWhatCannotBeDoneAndLeavesOutAnEmptyLanguageList) {
    CanSettings settings;
    settings.size = 100;
    const MenuHandle menu = BuildCanMenu(CanMenuState{settings, true, PutBackOffer{}}, CLanguageTable());
    EXPECT_EQ(MenuOutline(menu.get()),
              L"&Open 112 default\n"
              L"E&xplore 113\n"
              L"&Empty Recycle Bin 111 grayed\n"
              L"-\n"
              L"P&roperties 117\n"
              L"-\n"
              L"&Pailwick\n"
              L"  &Settings... 109\n"
              L"  &Put back 120 grayed\n"
              L"  -\n"
              L"  Si&ze\n" +
                  SizeItems(0) +
                  L"  &Locked position 116\n"
                  L"  Trash &information 119\n"
                  L"  Play s&ound 114 checked\n"
                  L"  -\n"
                  L"  &About Pailwick 16\n"
                  L"  &Remove from this computer... 121\n"
                  L"  E&xit 101\n");
}

namespace {

// The texts of one menu level, each level below it handed to `level` in turn.
std::vector<std::wstring> LevelTexts(HMENU menu, const std::function<void(HMENU, const std::wstring&)>& level) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[260] = L"";
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = text;
        item.cch = ARRAYSIZE(text);
        if (!GetMenuItemInfoW(menu, UINT(i), TRUE, &item)) continue;
        texts.push_back(text);
        if (item.hSubMenu) level(item.hSubMenu, text);
    }
    return texts;
}

// The sizes and the languages (the levels below the program's) are chosen by pointer or arrows.
void ExpectUniqueMnemonics(HMENU menu, const std::wstring& where, int depth) {
    const std::vector<std::wstring> texts = LevelTexts(menu, [&](HMENU submenu, const std::wstring& text) {
        ExpectUniqueMnemonics(submenu, where + L" > " + text, depth + 1);
    });
    EXPECT_EQ(MnemonicClashes(texts), std::vector<std::wstring>()) << Narrow(where);
    for (const std::wstring& text : texts)
        if (!text.empty() && depth < 2) {
            EXPECT_NE(MnemonicOf(text), 0) << Narrow(where + L": " + text);
        }
}

}  // namespace

// In every shipped language each level of the menu gives each of its items a letter of its own,
// so a key chooses one item; the program's level and the top one have a letter on every item.
TEST(CanMenu, EveryShippedLanguageHasUniqueMnemonicsOnEachLevel) {
    CLanguageTable texts;
    texts.ListLanguages(Widen(BuildFolder()));
    ASSERT_GE(texts.Languages().size(), 9u);
    const std::vector<LanguageChoice> languages = texts.Languages();
    CanSettings settings;
    for (const LanguageChoice& language : languages) {
        texts.LoadLanguage(language.name, Widen(BuildFolder()));
        const MenuHandle menu = BuildCanMenu(CanMenuState{settings, false, PutBackOffer{3, L"", false}}, texts);
        ExpectUniqueMnemonics(menu.get(), language.name, 0);
    }
}

// The entry names what it puts back, from the language's texts, as the shell's windows name their
// undo: the one item by its name, more by their number.
TEST(CanMenu, PutBackNamesWhatItReturns) {
    TempFolder folder;
    folder.WriteFile("language\\x.lng", "[Language]\nlanguage=x\n[Menu]\n017=Return %1 (&U)\n018=Return %1 things\n");
    CLanguageTable translated;
    translated.LoadLanguage(L"x", Widen(folder.path()));
    const CLanguageTable english;
    const struct {
        const char* what;
        bool translated;
        size_t count;
        const wchar_t* onlyName;
        bool pending;
        const wchar_t* line;
    } cases[] = {
        {"one item", false, 1, L"report.txt", false, L"&Put back report.txt 120"},
        {"one item with an & in its name", false, 1, L"R&D.txt", false, L"&Put back R&&D.txt 120"},
        {"three items", false, 3, L"", false, L"&Put back 3 items 120"},
        {"a drop the shell still works on", false, 2000, L"", true, L"&Put back 2000 items 120"},
        {"nothing", false, 0, L"", false, L"&Put back 120 grayed"},
        {"one item, translated", true, 1, L"report.txt", false, L"Return report.txt (&U) 120"},
        {"three items, translated", true, 3, L"", false, L"Return 3 things 120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutBackOffer offer;
        offer.count = c.count;
        offer.onlyName = c.onlyName;
        offer.pending = c.pending;
        const MenuHandle menu = BuildCanMenu(CanMenuState{CanSettings(), false, offer}, c.translated ? translated : english);
        const std::wstring outline = MenuOutline(menu.get());
        const size_t at = outline.find(L"\n  ", outline.find(L"&Settings...")) + 3;
        EXPECT_EQ(outline.substr(at, outline.find(L'\n', at) - at), c.line);
    }
}
