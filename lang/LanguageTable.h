// The interface texts of the menu and the settings dialog, and the languages that can replace them.
#pragma once
#include "LanguageFiles.h"

#include <array>
#include <string>
#include <vector>

// One text per entry, in the order language files store them: Menu 001-014, then Dialog 001-022,
// then the entries added since: Menu 015 on, Dialog 023 on, and the label's templates and the
// removal's question in sections of their own.
enum class LanguageText {
    MenuOpen, MenuExplore, MenuEmpty, MenuProperties, MenuProgram, MenuEdit, MenuSize, MenuLanguage,
    MenuAlwaysOnTop, MenuLockedPosition, MenuTrashInformation, MenuPlaySound, MenuAbout, MenuExit,
    DialogCaption, DialogEmptyPicture, DialogFullPicture, DialogIconSize, DialogTransparency, DialogUnused006,
    DialogLockedPosition, DialogTrashInformation, DialogPlaySound, DialogDropSound, DialogEmptySound,
    DialogTest, DialogBrowse, DialogShellQuery, DialogStartup, DialogOk, DialogCancel, DialogWindowLevel,
    DialogOnBottom, DialogNormal, DialogOnTop, DialogHideStandardIcon,
    MenuPutBack,
    // The label's template for several items where the profile stores none: "%F" the count, "%S"
    // the size.
    LabelItems,
    MenuRemove, MessageRemoveQuestion,
    // Put back as the menu names it: "%1" the one item's name, or the number of items.
    MenuPutBackItem, MenuPutBackItems,
    // What a put-back could not do: "%1 of %2" came back, then a line for each of the first few
    // items that did not ("%1" its name, by why), then how many more ("%1").
    MessagePutBackCount, MessagePlaceTaken, MessageNotInBin, MessageNotToldApart, MessageNotRestored,
    MessageMoreNotBack,
    // The label's template for one item, and its text for an empty bin.
    LabelOneItem, LabelEmptyBin,
    // The drop sound's Test and Browse take the first pair; the emptying's, with mnemonics of their
    // own, these.
    DialogTestEmptySound, DialogBrowseEmptySound,
    // The sliders' values: "%N" the number.
    DialogSizeValue, DialogOpacityValue,
    // What accessibility tools are told of the can: its name, its value when the bin is empty and
    // when it is full, and what a double-click does.
    AccessName, AccessEmpty, AccessFull, AccessOpen,
    // The keyboard shortcut to the can, and what is said when another program holds it ("%1" its name).
    DialogShortcutKey, MessageShortcutTaken,
    // The About box: its title, the version line ("%1" the version), the copyright line and what
    // the program does, in one sentence.
    AboutCaption, AboutVersion, AboutCopyright, AboutPurpose,
};

// Where a language file keeps an entry, and the text it has until a file replaces it.
struct LanguageEntry {
    const char* section;
    const char* key;
    const char* builtIn;
};

// A language file as the language list offers it: the name a setting stores and chooses it by
// ("language" in its [Language] section, in ASCII for the shipped files so that an 8-bit setting
// keeps it in any code page), the name it shows, as its speakers write it ("Name", the
// identifying name where the file has none), and the primary language of Windows it serves
// ("LangId", 0 where it names none).
struct LanguageChoice {
    std::wstring name;
    std::wstring shown;
    LANGID language = 0;
};

class CLanguageTable {
public:
    static constexpr int kEntryCount = 64;
    // The entries in order; Entry(LanguageText) is their description.
    static const LanguageEntry& Entry(LanguageText text);

    // Every entry holds its built-in English text; no languages are listed yet.
    CLanguageTable();
    virtual ~CLanguageTable() = default;

    const std::wstring& Text(LanguageText text) const { return texts[size_t(text)]; }
    // The font the loaded language's texts need ("Font" in [Language]); empty: any.
    const std::wstring& Font() const { return font; }
    // The language files, as the last ListLanguages found them.
    const std::vector<LanguageChoice>& Languages() const { return languages; }

    // Lists the language files in baseFolder\language, files without an identifying name left
    // out. Only files that are new or changed since the last listing of that folder are read, so
    // a menu opening costs a look at the folder however many files it holds.
    void ListLanguages(const std::wstring& baseFolder);
    // Replaces every entry from the first file in baseFolder\language whose identifying name is
    // name regardless of case; keys it lacks or leaves empty get their built-in text. Without such a
    // file nothing changes.
    void LoadLanguage(const std::wstring& name, const std::wstring& baseFolder);
    // The identifying name of the first file in baseFolder\language that serves the user
    // interface language's primary language; "english" where none does.
    std::wstring NameForLanguage(LANGID userInterfaceLanguage, const std::wstring& baseFolder);

private:
    // A file of the last listing with the names read from it (an empty name: none).
    struct ListedFile {
        LanguageFileStamp stamp;
        LanguageChoice names;
    };

    std::array<std::wstring, kEntryCount> texts;
    std::wstring font;
    std::vector<LanguageChoice> languages;
    std::wstring listedFolder;
    std::vector<ListedFile> listedFiles;
};
