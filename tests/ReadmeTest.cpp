// The package's readme names the menu's and the dialog's commands as the English texts show them.
#include "lang/LanguageTable.h"
#include "support/BuildFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A menu or control text as it reads on screen: the mnemonic's "&" gone, "&&" one ampersand.
std::string Shown(const char* text) {
    std::string shown;
    for (const char* c = text; *c; ++c) {
        if (*c == '&' && c[1] != '&') continue;
        if (*c == '&') ++c;
        shown += *c;
    }
    return shown;
}

// Every text the readme puts in double quotation marks.
std::vector<std::string> Quoted(const std::string& text) {
    std::vector<std::string> quoted;
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        // A quotation may run over a line end: the readme's lines are wrapped.
        std::string phrase = text.substr(open + 1, close - open - 1);
        for (size_t at = phrase.find_first_of("\r\n"); at != std::string::npos; at = phrase.find_first_of("\r\n", at))
            phrase.erase(at, 1);
        quoted.push_back(phrase);
        open = close;
    }
    return quoted;
}

}  // namespace

// Each quoted name is an English text of the menu or the dialog, and the commands a user needs
// to start, set up, stop and remove the program are all named.
TEST(Readme, NamesTheCommandsAsTheEnglishTextsShowThem) {
    const std::string readme = ReadBuildFile("res\\readme.txt");
    ASSERT_FALSE(readme.empty()) << "no readme.txt in the build";
    std::vector<std::string> english;
    for (int i = 0; i < CLanguageTable::kEntryCount; ++i) english.push_back(Shown(CLanguageTable::Entry(LanguageText(i)).builtIn));
    const std::vector<std::string> quoted = Quoted(readme);
    for (const std::string& name : quoted)
        EXPECT_NE(std::find(english.begin(), english.end(), name), english.end()) << "\"" << name << "\" is no English text";
    for (LanguageText command : {LanguageText::MenuProgram, LanguageText::MenuEdit, LanguageText::MenuExit,
                                 LanguageText::MenuLanguage, LanguageText::MenuPutBack, LanguageText::MenuRemove,
                                 LanguageText::DialogCaption, LanguageText::DialogStartup, LanguageText::DialogOk}) {
        const std::string name = Shown(CLanguageTable::Entry(command).builtIn);
        EXPECT_NE(std::find(quoted.begin(), quoted.end(), name), quoted.end()) << "the readme does not name \"" << name << "\"";
    }
}
