// The label's text: the recycle bin's count and size put into the user's template.
#include "LabelText.h"

#include "framework/Text.h"
#include "framework/Trace.h"

#include <shlwapi.h>

bool ReplaceFirst(const std::string& placeholder, const std::string& replacement, std::string& target,
                  UINT codePage) {
    if (placeholder.empty() || replacement.empty() || target.empty()) return false;
    for (size_t i = 0; i + placeholder.size() <= target.size(); ++i) {
        if (target.compare(i, placeholder.size(), placeholder) == 0) {
            target.replace(i, placeholder.size(), replacement);
            return true;
        }
        // A lead byte and its trail byte are one character: the trail byte never starts a match.
        if (IsDBCSLeadByteEx(codePage, BYTE(target[i])) && i + 1 < target.size()) ++i;
    }
    return false;
}

std::string FormatLabelSize(int64_t bytes) {
    wchar_t text[64] = L"";
    if (!StrFormatByteSizeW(bytes, text, ARRAYSIZE(text))) TraceFailure("StrFormatByteSizeW");
    return Narrow(text);
}

std::string BuildLabelText(const std::string& format, const LabelTotals& totals) {
    std::string text = format;
    ReplaceFirst("%F", std::to_string(totals.itemCount), text);
    ReplaceFirst("%S", FormatLabelSize(totals.totalBytes), text);
    return text;
}
