// The label's text: the recycle bin's count and size put into the user's template.
#include "LabelText.h"

#include "framework/Trace.h"

#include <windows.h>
#include <shlwapi.h>

// Fills a copy of the template in place, count first and then size; a template lacking either
// placeholder still works, because the caller ignores the result of each replacement.
bool ReplaceFirst(const std::wstring& placeholder, const std::wstring& replacement, std::wstring& target) {
    if (placeholder.empty() || replacement.empty() || target.empty()) return false;
    const size_t at = target.find(placeholder);
    if (at == std::wstring::npos) return false;
    target.replace(at, placeholder.size(), replacement);
    return true;
}

std::wstring FormatLabelSize(int64_t bytes) {
    wchar_t text[64] = L"";
    // A failure is only traced: if the buffer is still empty, ReplaceFirst refuses it and the
    // label shows a literal "%S".
    if (!StrFormatByteSizeW(bytes, text, ARRAYSIZE(text))) TraceFailure("StrFormatByteSizeW");
    return text;
}

const std::wstring& FormatForCount(const LabelFormats& formats, int32_t itemCount) {
    if (itemCount == 0) return formats.emptyBin;
    return itemCount == 1 ? formats.oneItem : formats.items;
}

std::wstring BuildLabelText(const std::wstring& format, const LabelTotals& totals) {
    std::wstring text = format;
    // With 3 items, "%F of %F" becomes "3 of %F"; the digits put in cannot form a "%S" for the
    // next search.
    ReplaceFirst(L"%F", std::to_wstring(totals.itemCount), text);
    ReplaceFirst(L"%S", FormatLabelSize(totals.totalBytes), text);
    return text;
}
