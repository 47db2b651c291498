// The interface texts of the menu and the settings dialog, and the languages that can replace them.
#include "LanguageTable.h"

#include "LanguageFiles.h"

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

std::string LanguageFolder(const std::string& baseFolder) { return baseFolder + "\\language\\"; }

std::string DisplayName(const std::string& path) { return ReadProfileText(path, "Language", "language", ""); }

CStringList LanguageFileNames(const std::string& baseFolder) {
    CStringList names;
    FindLanguageFiles(LanguageFolder(baseFolder) + "*", names);
    return names;
}

}  // namespace

const LanguageEntry& CLanguageTable::Entry(LanguageText text) { return kEntries[size_t(text)]; }

CLanguageTable::CLanguageTable() {
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = kEntries[i].builtIn;
}

void CLanguageTable::ListLanguages(const std::string& baseFolder) {
    const CStringList names = LanguageFileNames(baseFolder);
    languages.RemoveAll();
    for (const std::string& fileName : names) {
        std::string displayName = DisplayName(LanguageFolder(baseFolder) + fileName);
        if (!displayName.empty()) languages.AddTail(displayName);
    }
}

void CLanguageTable::LoadLanguage(std::string name, const std::string& baseFolder) {
    for (const std::string& fileName : LanguageFileNames(baseFolder)) {
        const std::string path = LanguageFolder(baseFolder) + fileName;
        const std::string displayName = DisplayName(path);
        if (displayName.empty() || !SameLanguageName(displayName, name)) continue;
        for (size_t i = 0; i < texts.size(); ++i) {
            // "Always on top" labels nothing, so a file without it keeps no stale English text.
            const bool unused = LanguageText(i) == LanguageText::MenuAlwaysOnTop;
            texts[i] = ReadProfileText(path, kEntries[i].section, kEntries[i].key, unused ? "" : kEntries[i].builtIn);
        }
        return;
    }
}
