// The label's text: the recycle bin's count and size put into the user's template.
#pragma once
#include <cstdint>
#include <string>

// What the label reports; the body window hands the recycle bin's totals over in this form.
struct LabelTotals {
    int32_t itemCount = 0;
    int64_t totalBytes = 0;
};

// The longest template a label is made from, as long as a language file's value may be: drawn
// from a template of a megabyte, each label took seconds a pass and the can stopped answering.
// With the count and the size in it, the text stays within a few dozen characters more.
constexpr size_t kLabelTemplateBound = 259;

// Replaces the first placeholder in target. False, and nothing changed, when any of the three is
// empty or the placeholder is not there.
bool ReplaceFirst(const std::wstring& placeholder, const std::wstring& replacement, std::wstring& target);

// The size as the shell writes it for Explorer: "9 bytes", "293 KB", "1.00 MB", in the system's
// language and with its decimal sign.
std::wstring FormatLabelSize(int64_t bytes);

// The first "%F" becomes the count, the first "%S" the size.
std::wstring BuildLabelText(const std::wstring& format, const LabelTotals& totals);

// The label's templates as a language writes counts: one for several items, one for a single item,
// and the text for an empty bin. A template the user stored is all three.
struct LabelFormats {
    std::wstring items;
    std::wstring oneItem;
    std::wstring emptyBin;
};

// The template for that many items; a folder is one item, as the bin counts it.
const std::wstring& FormatForCount(const LabelFormats& formats, int32_t itemCount);
