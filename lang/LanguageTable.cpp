// The interface texts of the menu and the settings dialog, and the languages that can replace them.
#include "LanguageTable.h"

#include "LanguageFile.h"

#include <cstring>
#include <unordered_map>

namespace {

const LanguageEntry kEntries[CLanguageTable::kEntryCount] = {
    {"Menu", "001", "Open(&O)"},
    {"Menu", "002", "Explorer(&X)"},
    {"Menu", "003", "Empty RecycleBin(&B)"},
    {"Menu", "004", "Properties(&P)"},
    {"Menu", "005", "Pailwick(&T)"},
    {"Menu", "006", "Edit(&E)"},
    {"Menu", "007", "Size(&S)"},
    {"Menu", "008", "Language(&J)"},
    {"Menu", "009", "Allways on top(&T)"},
    {"Menu", "010", "Locked position(&L)"},
    {"Menu", "011", "Trash information(&I)"},
    {"Menu", "012", "Play sound(&P)"},
    {"Menu", "013", "About(&A)"},
    {"Menu", "014", "Exit(&X)"},
    {"Dialog", "001", "Configure Pailwick"},
    {"Dialog", "002", "RecycleBin(Empty)"},
    {"Dialog", "003", "RecycleBin(Full)"},
    {"Dialog", "004", "Icon Size"},
    {"Dialog", "005", "Transparency"},
    {"Dialog", "006", ""},
    {"Dialog", "007", "Locked position."},
    {"Dialog", "008", "Display Trash information. (number of files and size)"},
    {"Dialog", "009", "Play sound. (Dragging-in and Empty RecycleBin)"},
    {"Dialog", "010", "Dragging-in"},
    {"Dialog", "011", "Empty"},
    {"Dialog", "012", "Test"},
    {"Dialog", "013", "Browse"},
    {"Dialog", "014", "SHQueryRecycleBinAPI is used for search of garbage."},
    {"Dialog", "015", "It registers to the startup."},
    {"Dialog", "016", "OK"},
    {"Dialog", "017", "Cancel"},
    {"Dialog", "018", "Window Level"},
    {"Dialog", "019", "On Bottom"},
    {"Dialog", "020", "Normal"},
    {"Dialog", "021", "On Top"},
    {"Dialog", "022", "A standard garbage box is non-displayed. (for XP/Vista)"},
};

std::wstring LanguageFolder(const std::wstring& baseFolder) { return baseFolder + L"\\language\\"; }

std::wstring BuiltIn(size_t entry) {
    const char* text = kEntries[entry].builtIn;
    return std::wstring(text, text + strlen(text));
}

std::wstring DisplayName(const CLanguageFile& file) { return file.Value("Language", "language").value_or(L""); }

}  // namespace

const LanguageEntry& CLanguageTable::Entry(LanguageText text) { return kEntries[size_t(text)]; }

CLanguageTable::CLanguageTable() {
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = BuiltIn(i);
}

void CLanguageTable::ListLanguages(const std::wstring& baseFolder) {
    const std::wstring folder = LanguageFolder(baseFolder);
    std::unordered_map<std::wstring, const ListedFile*> before;
    if (folder == listedFolder)
        for (const ListedFile& file : listedFiles) before[file.stamp.name] = &file;
    std::vector<ListedFile> listed;
    for (LanguageFileStamp& stamp : FindLanguageFiles(folder + L"*")) {
        const auto known = before.find(stamp.name);
        const bool unchanged = known != before.end() && SameStamp(known->second->stamp, stamp);
        std::wstring displayName = unchanged ? known->second->displayName : DisplayName(CLanguageFile(folder + stamp.name));
        listed.push_back(ListedFile{std::move(stamp), std::move(displayName)});
    }
    listedFolder = folder;
    listedFiles = std::move(listed);
    languages.clear();
    for (const ListedFile& file : listedFiles)
        if (!file.displayName.empty()) languages.push_back(file.displayName);
}

void CLanguageTable::LoadLanguage(const std::wstring& name, const std::wstring& baseFolder) {
    ListLanguages(baseFolder);
    for (const ListedFile& listed : listedFiles) {
        if (listed.displayName.empty() || !SameIgnoringCase(listed.displayName, name)) continue;
        const CLanguageFile file(listedFolder + listed.stamp.name);
        if (!file.IsRead()) return;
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
