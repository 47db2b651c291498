// One language file read whole and decoded to UTF-16 with the code page it is written in.
#pragma once
#include <optional>
#include <string>
#include <vector>

// Whether two texts are the same after both are upper-cased, as names, sections and keys of
// language files are compared.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b);

// The file's bytes as text. A UTF-8 byte-order mark makes it UTF-8 and a UTF-16 one UTF-16, in
// the byte order the mark shows; a file that names a code page the system has (CodePage=932 in
// [Language]) is in that one; any other is in the system's ANSI code page.
std::wstring DecodeLanguageFile(const std::string& bytes);

class CLanguageFile {
public:
    // Reads and decodes the file at path; one that cannot be read holds no values.
    explicit CLanguageFile(const std::wstring& path);
    // The values of text already decoded.
    static CLanguageFile FromText(const std::wstring& text);

    bool IsRead() const { return read; }
    // The key's value in the first section of that name, both matched regardless of case, as
    // the profile functions give it: blanks around it and one pair of enclosing quotation marks
    // dropped, cut to 259 characters; nothing when the file lacks the key.
    std::optional<std::wstring> Value(const char* section, const char* key) const;

private:
    struct Key {
        std::wstring name;
        std::wstring value;
    };
    struct Section {
        std::wstring name;
        std::vector<Key> keys;
    };
    CLanguageFile() = default;
    void Parse(const std::wstring& text);

    bool read = false;
    std::vector<Section> sections;
};
