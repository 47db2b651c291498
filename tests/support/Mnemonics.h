// The mnemonic letters of menu and control texts, and which of them clash.
#pragma once
#include <string>
#include <vector>

// The letter after the text's "&" ("&&" is an ampersand), upper-cased; 0 where it has none.
wchar_t MnemonicOf(const std::wstring& text);

// The texts whose mnemonic another of the texts has already, each as "X: text".
std::vector<std::wstring> MnemonicClashes(const std::vector<std::wstring>& texts);
