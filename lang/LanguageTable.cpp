// The interface texts of the menu and the settings dialog, and the languages that can replace them.
#include "LanguageTable.h"

#include "LanguageFile.h"

#include "framework/Text.h"

#include <cwchar>
#include <unordered_map>

namespace {

const LanguageEntry kEntries[CLanguageTable::kEntryCount] = {
    {"Menu", "001", "&Open"},
    {"Menu", "002", "E&xplore"},
    {"Menu", "003", "&Empty Recycle Bin"},
    {"Menu", "004", "P&roperties"},
    {"Menu", "005", "&Pailwick"},
    {"Menu", "006", "&Settings..."},
    {"Menu", "007", "Si&ze"},
    {"Menu", "008", "Lan&guage"},
    {"Menu", "009", "Always on &top"},
    {"Menu", "010", "&Locked position"},
    {"Menu", "011", "Trash &information"},
    {"Menu", "012", "Play s&ound"},
    {"Menu", "013", "&About Pailwick"},
    {"Menu", "014", "E&xit"},
    {"Dialog", "001", "Configure Pailwick"},
    {"Dialog", "002", "Em&pty picture..."},
    {"Dialog", "003", "F&ull picture..."},
    {"Dialog", "004", "Icon si&ze"},
    {"Dialog", "005", "&Opacity"},
    {"Dialog", "006", ""},
    {"Dialog", "007", "&Locked position"},
    {"Dialog", "008", "Show trash &information (number of items and size)"},
    {"Dialog", "009", "Play &sounds (on a drop and when the Recycle Bin is emptied)"},
    {"Dialog", "010", "&Drop:"},
    {"Dialog", "011", "E&mpty:"},
    {"Dialog", "012", "&Test"},
    {"Dialog", "013", "&Browse..."},
    {"Dialog", "014", "&Ask Windows what the Recycle Bin holds (rather than reading its folders)"},
    {"Dialog", "015", "Start with &Windows"},
    {"Dialog", "016", "OK"},
    {"Dialog", "017", "Cancel"},
    {"Dialog", "018", "Window le&vel:"},
    {"Dialog", "019", "On bottom"},
    {"Dialog", "020", "Normal"},
    {"Dialog", "021", "On top"},
    {"Dialog", "022", "&Hide the desktop's Recycle Bin icon"},
    {"Menu", "015", "&Put back"},
    {"Label", "001", "%F items - %S"},
    {"Menu", "016", "&Remove from this computer..."},
    {"Message", "001",
     "Remove Pailwick from this computer? Its Startup shortcut and its settings are deleted, the desktop's Recycle Bin "
     "icon is shown again, and Pailwick ends. Delete its folder afterwards."},
    {"Menu", "017", "&Put back %1"},
    {"Menu", "018", "&Put back %1 items"},
    {"Message", "002", "%1 of %2 items came back."},
    {"Message", "003", "%1: something else now stands at its place, so it stays in the Recycle Bin."},
    {"Message", "004", "%1: it is no longer in the Recycle Bin."},
    {"Message", "005", "%1: the Recycle Bin holds another item just like it, so neither was taken."},
    {"Message", "006", "%1: the Recycle Bin did not give it back."},
    {"Message", "007", "...and %1 more."},
    {"Label", "002", "%F item - %S"},
    {"Label", "003", "The Recycle Bin is empty"},
    {"Dialog", "023", "T&est"},
    {"Dialog", "024", "B&rowse..."},
    {"Dialog", "025", "%N px"},
    {"Dialog", "026", "%N%"},
    {"Access", "001", "Recycle Bin"},
    {"Access", "002", "Empty"},
    {"Access", "003", "Full"},
    {"Access", "004", "Open"},
    {"Dialog", "027", "Shortcut &key:"},
    {"Message", "008", "%1 is in use by another program. Choose another shortcut key."},
    {"About", "001", "About Pailwick"},
    {"About", "002", "Version %1"},
    {"About", "003", "Copyright (C) 2027 orvo's tool"},
    {"About", "004", "Pailwick puts a large trash can on the desktop in place of the Recycle Bin icon."},
};

// Ends in a backslash, so callers append a pattern or a file name directly.
std::wstring LanguageFolder(const std::wstring& baseFolder) { return baseFolder + L"\\language\\"; }

std::wstring BuiltIn(size_t entry) { return FromAscii(kEntries[entry].builtIn); }

LanguageChoice NamesOf(const CLanguageFile& file) {
    // "0x07" or "7": a primary language id, as PRIMARYLANGID gives it.
    const LANGID language = LANGID(wcstoul(file.Value("Language", "LangId").value_or(L"").c_str(), nullptr, 0));
    LanguageChoice names{file.Value("Language", "language").value_or(L""), file.Value("Language", "Name").value_or(L""),
                         language};
    if (names.shown.empty()) names.shown = names.name;
    return names;
}

}  // namespace

const LanguageEntry& CLanguageTable::Entry(LanguageText text) { return kEntries[size_t(text)]; }

// Fills every entry, so Text can be used before any language is loaded.
CLanguageTable::CLanguageTable() {
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = BuiltIn(i);
}

void CLanguageTable::ListLanguages(const std::wstring& baseFolder) {
    const std::wstring folder = LanguageFolder(baseFolder);
    // Points into listedFiles, so that list must stay untouched until the loop below has copied
    // the names it reuses.
    std::unordered_map<std::wstring, const ListedFile*> before;
    // Stamps carry no folder, so those of another folder prove nothing; the map then stays empty
    // and every file is read.
    if (folder == listedFolder)
        for (const ListedFile& file : listedFiles) before[file.stamp.name] = &file;
    std::vector<ListedFile> listed;
    for (LanguageFileStamp& stamp : FindLanguageFiles(folder + L"*")) {
        const auto known = before.find(stamp.name);
        const bool unchanged = known != before.end() && SameStamp(known->second->stamp, stamp);
        LanguageChoice names = unchanged ? known->second->names : NamesOf(CLanguageFile(folder + stamp.name));
        // The stamp is moved only here, after its name has served for the lookup and the path.
        listed.push_back(ListedFile{std::move(stamp), std::move(names)});
    }
    listedFolder = folder;
    listedFiles = std::move(listed);
    languages.clear();
    // Files without an identifying name stay in listedFiles, so they are not read again at each
    // listing, but are not offered.
    for (const ListedFile& file : listedFiles)
        if (!file.names.name.empty()) languages.push_back(file.names);
}

void CLanguageTable::LoadLanguage(const std::wstring& name, const std::wstring& baseFolder) {
    ListLanguages(baseFolder);
    for (const ListedFile& listed : listedFiles) {
        if (listed.names.name.empty() || !SameIgnoringCase(listed.names.name, name)) continue;
        const CLanguageFile file(listedFolder + listed.stamp.name);
        if (!file.IsRead()) return;
        font = file.Value("Language", "Font").value_or(L"");
        for (size_t i = 0; i < texts.size(); ++i) {
            // "Always on top" labels nothing, so a file without it keeps no stale English text.
            const bool unused = LanguageText(i) == LanguageText::MenuAlwaysOnTop;
            // An empty value would give a blank menu row or a template's text in the dialog.
            const std::wstring value = file.Value(kEntries[i].section, kEntries[i].key).value_or(L"");
            texts[i] = !value.empty() ? value : unused ? std::wstring() : BuiltIn(i);
        }
        return;
    }
}

std::wstring CLanguageTable::NameForLanguage(LANGID userInterfaceLanguage, const std::wstring& baseFolder) {
    ListLanguages(baseFolder);
    for (const LanguageChoice& choice : languages)
        if (choice.language != 0 && choice.language == PRIMARYLANGID(userInterfaceLanguage)) return choice.name;
    return L"english";
}
