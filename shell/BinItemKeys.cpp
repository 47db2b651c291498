// How the can knows again the items a drop sent to the recycle bin.
#include "BinItemKeys.h"

#include <cstddef>
#include <cstring>

namespace {

// The identifier's size field, which no name can be part of.
constexpr size_t kSizeField = sizeof(USHORT);

wchar_t WideAt(const BYTE* bytes, size_t at) {
    wchar_t c = 0;
    std::memcpy(&c, bytes + at, sizeof c);
    return c;
}

// The NUL-terminated wide text that ends the identifier, read back from its end; empty when the
// identifier does not end with a terminator or holds no NUL before the text.
std::wstring TrailingText(const BYTE* id, size_t size) {
    if (!id || size < kSizeField + 2 * sizeof(wchar_t) || WideAt(id, size - sizeof(wchar_t)) != 0) return {};
    const size_t end = size - sizeof(wchar_t);
    size_t begin = end;
    while (begin >= kSizeField + 2 * sizeof(wchar_t) && WideAt(id, begin - sizeof(wchar_t)) != 0)
        begin -= sizeof(wchar_t);
    if (begin < kSizeField + 2 * sizeof(wchar_t)) return {};
    std::wstring text;
    for (size_t at = begin; at < end; at += sizeof(wchar_t)) text.push_back(WideAt(id, at));
    return text;
}

bool IsFileName(const std::wstring& text) {
    for (const wchar_t c : text)
        if (c < L' ' || c == L'\\' || c == L'/') return false;
    return !text.empty();
}

bool BeginsWith(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() && CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str(),
                                                         int(start.size()), start.c_str(), int(start.size())) == CSTR_EQUAL;
}

// Wine's identifier: its size, one byte, then the item's WIN32_FIND_DATAW with the original path
// as its file name.
constexpr size_t kFileDataAt = kSizeField + 1;
// The attributes, the three times and the size: what the file system keeps of the trashed file.
constexpr size_t kFileDataBytes = offsetof(WIN32_FIND_DATAW, dwReserved0);
constexpr size_t kFileNameAt = kFileDataAt + offsetof(WIN32_FIND_DATAW, cFileName);

// The item's file data, as hex, where the identifier holds it before the original path; else empty.
std::wstring FileDataBefore(const std::wstring& originalPath, const BYTE* id, size_t size) {
    const size_t pathEnd = kFileNameAt + (originalPath.size() + 1) * sizeof(wchar_t);
    if (!id || originalPath.empty() || size < pathEnd || WideAt(id, pathEnd - sizeof(wchar_t)) != 0) return {};
    std::wstring path;
    for (size_t at = kFileNameAt; at + sizeof(wchar_t) < pathEnd; at += sizeof(wchar_t)) path.push_back(WideAt(id, at));
    if (!SamePlace(path, originalPath)) return {};
    static const wchar_t kHex[] = L"0123456789abcdef";
    std::wstring data;
    for (size_t at = kFileDataAt; at < kFileDataAt + kFileDataBytes; ++at) {
        data.push_back(kHex[id[at] >> 4]);
        data.push_back(kHex[id[at] & 15]);
    }
    return data;
}

bool SameShown(const KeptItem& a, const KeptItem& b) { return a.deleted == b.deleted && a.details == b.details; }

}  // namespace

std::wstring BinItemKey(const std::wstring& parsingName, const std::wstring& originalPath, const BYTE* id,
                        size_t idSize) {
    if (parsingName.find(L'\\') != std::wstring::npos) return parsingName;
    if (parsingName.empty()) return {};
    const std::wstring trailing = TrailingText(id, idSize);
    if (!IsFileName(trailing) || !BeginsWith(trailing, parsingName)) return {};
    const std::wstring data = FileDataBefore(originalPath, id, idSize);
    return data.empty() ? trailing : trailing + L'|' + data;
}

std::wstring PlaceKey(const std::wstring& path) {
    std::wstring key(path);
    if (!key.empty() && !LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, path.c_str(), int(path.size()), &key[0], int(key.size())))
        return path;
    return key;
}

bool SamePlace(const std::wstring& a, const std::wstring& b) { return a.size() == b.size() && PlaceKey(a) == PlaceKey(b); }

bool SameItem(const KeptItem& a, const KeptItem& b) {
    if (a.key != b.key || !SamePlace(a.originalPath, b.originalPath)) return false;
    // A key is the item's own; its time of deletion only checks that the name was not given anew.
    return a.key.empty() ? SameShown(a, b) : a.deleted == b.deleted;
}

std::vector<KeptItem> NewItems(std::vector<KeptItem> after, const std::vector<KeptItem>& before) {
    std::vector<bool> matched(before.size(), false);
    std::vector<KeptItem> added;
    for (KeptItem& item : after) {
        size_t at = 0;
        while (at < before.size() && (matched[at] || !SameItem(before[at], item))) ++at;
        if (at < before.size())
            matched[at] = true;
        else
            added.push_back(std::move(item));
    }
    return added;
}

FoundItem FindKept(const KeptItem& kept, const std::vector<KeptItem>& present) {
    FoundItem found{FoundItem::NotInBin, 0};
    for (size_t at = 0; at < present.size(); ++at) {
        if (!SameItem(kept, present[at])) continue;
        if (found.outcome == FoundItem::Found) return FoundItem{FoundItem::NotToldApart, 0};
        found = FoundItem{FoundItem::Found, at};
    }
    return found;
}
