// The label's text: the recycle bin's count and size put into the user's template.
#include "LabelText.h"

#include <cstdio>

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
    char text[64];
    if (bytes < 1000000)
        std::snprintf(text, sizeof text, "%dkB", int(bytes / 1024));
    else if (bytes < 1000000000)
        std::snprintf(text, sizeof text, "%dMB", int(bytes / 1048576));
    else  // two decimals, cut rather than rounded: 1,610,612,735 bytes is 1.49GB, not 1.50GB
        std::snprintf(text, sizeof text, "%.2fGB", double(int64_t(double(bytes) / 1073741824.0 * 100)) / 100.0);
    return text;
}

std::string BuildLabelText(const std::string& format, const LabelTotals& totals) {
    std::string text = format;
    ReplaceFirst("%F", std::to_string(totals.itemCount), text);
    ReplaceFirst("%S", FormatLabelSize(totals.totalBytes), text);
    return text;
}
