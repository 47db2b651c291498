// A language file's bytes decoded to text: by the byte-order mark, the code page the file names, or
// the system's.
#include "lang/LanguageFile.h"

#include <gtest/gtest.h>

#include <string>

// A file's own code page decides how its bytes read; without one, the system's (1252 here).
TEST(LanguageDecoding, WithTheMarkTheCodePageTheFileNamesOrTheSystems) {
    const struct { const char* what; std::string bytes; std::wstring key; } cases[] = {
        {"code page 932 named", "[Language]\r\nCodePage=932\r\n[Menu]\r\n001=\x8A\x4A\x82\xAD(&O)\r\n", L"開く(&O)"},
        {"named after the texts, in any case, blanks around it",
         "[Menu]\n001=\x8A\x4A\x82\xAD(&O)\n[language]\ncodepage = 932 \n", L"開く(&O)"},
        // A trail byte of 0x5C or 0x5B does not end a value or start a section.
        {"trail bytes that look like ASCII", "[Language]\nCodePage=932\n[Menu]\n001=\x83\x5C\x83\x5B\n", L"ソゼ"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[Menu]\n001=\xD0\x9E\xE9\x96\x8B\n", L"О開"},
        {"the byte-order mark wins over a named code page",
         "\xEF\xBB\xBF[Language]\nCodePage=932\n[Menu]\n001=\xE9\x96\x8B\n", L"開"},
        {"UTF-16 with a byte-order mark", std::string("\xFF\xFE[\0M\0e\0n\0u\0]\0\n\0" "0\0" "0\0" "1\0=\0\x8B\x95", 26),
         L"開"},
        {"UTF-16 big-endian with its byte-order mark",
         std::string("\xFE\xFF\0[\0M\0e\0n\0u\0]\0\n\0" "0\0" "0\0" "1\0=\x95\x8B\xD8\x3D\xDD\xD1", 30), L"開\U0001F5D1"},
        {"none named: the system's code page", "[Menu]\n001=caf\xE9\n", L"café"},
        {"a code page the system lacks: the system's", "[Language]\nCodePage=4\n[Menu]\n001=caf\xE9\n", L"café"},
        {"a code page named in another section does not count", "[Menu]\nCodePage=932\n001=\x8A\x4A\n", L"ŠJ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLanguageFile::FromText(DecodeLanguageFile(c.bytes)).Value("Menu", "001"), c.key) << c.what;
}
