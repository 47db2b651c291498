// Reading language files: finding them in a folder and reading one value of one.
#pragma once
#include "framework/StringList.h"

#include <string>

// Appends the name of every entry matching pattern whose name contains ".lng" (case-sensitive, at
// any position; "." and ".." left out), in the order the file system gives them.
void FindLanguageFiles(const std::string& pattern, CStringList& list);

// The value as the profile functions read it, cut to 259 bytes; defaultText when the key is missing.
std::string ReadProfileText(const std::string& path, const char* section, const char* key, const char* defaultText);

// The process's working directory: the language folder is looked for below it.
std::string WorkingDirectory();

// Whether two language names are the same after both are upper-cased in the ANSI code page,
// double-byte characters kept whole.
bool SameLanguageName(const std::string& a, const std::string& b);
