// The label's text: the recycle bin's count and size put into the user's template.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// What the label reports; the body window hands the recycle bin's totals over in this form.
struct LabelTotals {
    int32_t itemCount = 0;
    int64_t totalBytes = 0;
};

// Replaces the first placeholder in target, never starting a match on the trail byte of a
// double-byte character of the code page. False, and nothing changed, when any of the three is
// empty or the placeholder is not there.
bool ReplaceFirst(const std::string& placeholder, const std::string& replacement, std::string& target,
                  UINT codePage = CP_ACP);

// The size as the shell writes it for Explorer, in the ANSI code page: "9 bytes", "293 KB",
// "1.00 MB", in the system's language and with its decimal sign.
std::string FormatLabelSize(int64_t bytes);

// The first "%F" becomes the count, the first "%S" the size.
std::string BuildLabelText(const std::string& format, const LabelTotals& totals);
