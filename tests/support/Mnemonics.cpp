// The mnemonic letters of menu and control texts, and which of them clash.
#include "Mnemonics.h"

#include <windows.h>

#include <map>

wchar_t MnemonicOf(const std::wstring& text) {
    // Each step resumes two characters on, so both halves of "&&" are passed together: "A&&B&C"
    // skips the pair at 1 and finds the C after the "&" at 4. A lone "&" at the end marks nothing.
    for (size_t at = text.find(L'&'); at != std::wstring::npos && at + 1 < text.size(); at = text.find(L'&', at + 2)) {
        if (text[at + 1] == L'&') continue;
        wchar_t letter[2] = {text[at + 1], 0};
        CharUpperW(letter);
        return letter[0];
    }
    return 0;
}

std::vector<std::wstring> MnemonicClashes(const std::vector<std::wstring>& texts) {
    std::map<wchar_t, std::wstring> first;
    std::vector<std::wstring> clashes;
    for (const std::wstring& text : texts) {
        const wchar_t letter = MnemonicOf(text);
        if (letter == 0) continue;
        // The map keeps the first text of each letter, so every later one is reported against
        // that: "&Open", "&Options" gives "O: &Options / &Open".
        const auto known = first.emplace(letter, text);
        if (!known.second) clashes.push_back(std::wstring(1, letter) + L": " + text + L" / " + known.first->second);
    }
    return clashes;
}
