// One language file read whole and decoded to UTF-16 with the code page it is written in.
#include "LanguageFile.h"

#include "framework/Handles.h"
#include "framework/Text.h"
#include "framework/Trace.h"

#include <cwchar>
#include <utility>

namespace {

// The profile functions read values into 260 characters, the last one the terminator.
constexpr size_t kMaxValue = 259;
// A language file is a page of text; anything larger is not one.
constexpr DWORD kMaxFileBytes = 1 << 20;

// Reads the whole file. Since an empty file also gives an empty string, only read tells it from a
// file that is missing, larger than kMaxFileBytes or failed to read.
std::string ReadBytes(const std::wstring& path, bool& read) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    read = false;
    if (!file) return std::string();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxFileBytes) return std::string();
    std::string bytes(size_t(size.QuadPart), '\0');
    DWORD got = 0;
    if (!bytes.empty() && !ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &got, nullptr)) return std::string();
    // ReadFile may deliver fewer bytes than the size asked for earlier, so the unfilled zeros at
    // the end are dropped.
    bytes.resize(got);
    read = true;
    return bytes;
}

std::wstring Decode(UINT codePage, const char* bytes, size_t count) {
    // MultiByteToWideChar fails on a count of zero, which would trace an empty file as a failure.
    if (count == 0) return std::wstring();
    // This call only measures. The count is passed explicitly, so the length includes no
    // terminator and the string needs no trimming afterwards.
    const int length = MultiByteToWideChar(codePage, 0, bytes, int(count), nullptr, 0);
    std::wstring text(size_t(length), L'\0');
    if (length == 0 || !MultiByteToWideChar(codePage, 0, bytes, int(count), text.data(), length)) TraceFailure("MultiByteToWideChar");
    return text;
}

// UTF-16 with the high byte of each character first; an odd last byte is no character.
std::wstring BigEndianUtf16(const char* bytes, size_t count) {
    std::wstring text(count / 2, L'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = wchar_t(static_cast<unsigned char>(bytes[2 * i]) << 8 | static_cast<unsigned char>(bytes[2 * i + 1]));
    return text;
}

// Each byte as the character of the same number: enough to find sections and ASCII keys in a
// file of any code page, since a line never starts with a trail byte and keys are ASCII.
std::wstring ByteForByte(const std::string& bytes) {
    std::wstring text(bytes.size(), L'\0');
    // The step through unsigned char matters where char is signed: byte 0x93 would otherwise
    // become 0xFF93 instead of 0x0093.
    for (size_t i = 0; i < bytes.size(); ++i) text[i] = wchar_t(static_cast<unsigned char>(bytes[i]));
    return text;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == 0x1A; }

// Takes the half-open range from begin to end. An empty range gives an empty string, so a line
// ending in its equals sign yields an empty value.
std::wstring Trimmed(const std::wstring& text, size_t begin, size_t end) {
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::wstring ProfileValue(std::wstring value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return CutWhole(std::move(value), kMaxValue);
}

std::wstring UpperCase(std::wstring text) {
    if (!text.empty()) CharUpperBuffW(text.data(), DWORD(text.size()));
    return text;
}

}  // namespace

// CharUpperBuffW converts in place and keeps the length, so texts of different lengths can be
// rejected before anything is copied.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

std::wstring DecodeLanguageFile(const std::string& bytes) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return Decode(CP_UTF8, bytes.data() + 3, bytes.size() - 3);
    if (bytes.compare(0, 2, "\xFF\xFE") == 0)
        return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / sizeof(wchar_t));
    if (bytes.compare(0, 2, "\xFE\xFF") == 0) return BigEndianUtf16(bytes.data() + 2, bytes.size() - 2);
    const std::optional<std::wstring> named = CLanguageFile::FromText(ByteForByte(bytes)).Value("Language", "CodePage");
    const UINT codePage = named ? UINT(wcstoul(named->c_str(), nullptr, 10)) : 0;
    return Decode(codePage != 0 && IsValidCodePage(codePage) ? codePage : CP_ACP, bytes.data(), bytes.size());
}

CLanguageFile::CLanguageFile(const std::wstring& path) {
    const std::string bytes = ReadBytes(path, read);
    if (read) Parse(DecodeLanguageFile(bytes));
}

CLanguageFile CLanguageFile::FromText(const std::wstring& text) {
    CLanguageFile file;
    file.read = true;
    file.Parse(text);
    return file;
}

void CLanguageFile::Parse(const std::wstring& text) {
    for (size_t start = 0; start < text.size();) {
        // Either character ends a line, so a CR LF pair yields an extra empty line, which is
        // skipped below.
        size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = Trimmed(text, start, end);
        start = end + 1;
        if (line.empty() || line[0] == L';') continue;
        if (line[0] == L'[') {
            const size_t close = line.find(L']');
            // A heading without its closing bracket takes the rest of the line as its name. A
            // repeated heading adds a second section, which Value never reaches.
            sections.push_back(Section{Trimmed(line, 1, close == std::wstring::npos ? line.size() : close), {}});
            continue;
        }
        // The first equals sign splits the line, so "001=a=b" gives key 001 the value "a=b".
        const size_t equals = line.find(L'=');
        if (sections.empty() || equals == std::wstring::npos) continue;
        sections.back().keys.push_back(Key{Trimmed(line, 0, equals), ProfileValue(Trimmed(line, equals + 1, line.size()))});
    }
}

std::optional<std::wstring> CLanguageFile::Value(const char* section, const char* key) const {
    const std::wstring sectionName = FromAscii(section), keyName = FromAscii(key);
    for (const Section& candidate : sections) {
        if (!SameIgnoringCase(candidate.name, sectionName)) continue;
        for (const Key& entry : candidate.keys)
            if (SameIgnoringCase(entry.name, keyName)) return entry.value;
        // The search ends at the first section of that name, even when a later one of the same
        // name has the key.
        return std::nullopt;
    }
    return std::nullopt;
}
