// The settings store's layout, each key named once with its default, and its plain rules.
#include "Settings.h"

#include "framework/Trace.h"
#include "framework/WinApp.h"
#include "render/LabelDrawing.h"
#include "render/PictureHeader.h"

#include <algorithm>
#include <climits>
#include <cwctype>

namespace settings {

std::string TrashKey(int index) { return "Trash" + std::to_string(index); }

int Read(const CWinApp& app, const IntKey& key) { return app.GetProfileInt(key.section, key.name, key.fallback); }

int Read(const CWinApp& app, const IntKey& key, int fallback) { return app.GetProfileInt(key.section, key.name, fallback); }

std::string Read(const CWinApp& app, const StringKey& key) {
    return app.GetProfileString(key.section, key.name, key.fallback);
}

std::wstring Read(const CWinApp& app, const PathKey& key) { return app.GetProfileString(key.section, key.name, key.fallback); }

// A failed write leaves the stored value as it was; the run goes on with the field.
void Write(CWinApp& app, const IntKey& key, int value) {
    if (!app.WriteProfileInt(key.section, key.name, value)) TraceFailure("WriteProfileInt");
}

void Write(CWinApp& app, const StringKey& key, const std::string& value) {
    if (!app.WriteProfileString(key.section, key.name, value.c_str())) TraceFailure("WriteProfileString");
}

void Write(CWinApp& app, const PathKey& key, const std::wstring& value) {
    if (!app.WriteProfileString(key.section, key.name, value)) TraceFailure("WriteProfileString");
}

}  // namespace settings

namespace {

// The index of a value named "Trash<index>" as TrashKey writes it (any case, as the registry
// matches names), or -1.
int TrashIndex(const std::wstring& name) {
    constexpr wchar_t kPrefix[] = L"trash";
    constexpr size_t kPrefixLength = 5;
    if (name.size() <= kPrefixLength || name.size() > kPrefixLength + 10) return -1;
    for (size_t i = 0; i < kPrefixLength; ++i)
        if (std::towlower(name[i]) != kPrefix[i]) return -1;
    // "Trash01" is never asked for: indices are written without leading zeros.
    if (name[kPrefixLength] == L'0' && name.size() > kPrefixLength + 1) return -1;
    long long index = 0;
    for (size_t i = kPrefixLength; i < name.size(); ++i) {
        if (name[i] < L'0' || name[i] > L'9') return -1;
        index = index * 10 + (name[i] - L'0');
    }
    return index > INT_MAX ? -1 : int(index);
}

}  // namespace

std::vector<int> TrashIndicesToRead(int drive, const std::vector<std::wstring>& valueNames) {
    std::vector<int> stored;
    for (const std::wstring& name : valueNames) {
        const int index = TrashIndex(name);
        if (index >= 0 && index < drive) stored.push_back(index);
    }
    std::sort(stored.begin(), stored.end());
    std::vector<int> toRead;
    int next = 0;  // the first index not yet accounted for
    for (int index : stored) {
        // A run of missing values adds one empty string at most: the first of them stands for all.
        if (index > next) toRead.push_back(next);
        toRead.push_back(index);
        next = index + 1;
    }
    if (next < drive) toRead.push_back(next);
    return toRead;
}

int SizeBound(int screenSide, int maxSize) {
    // Larger squares draw more pixels than the largest picture, more than a fade step has time for.
    return maxSize <= kLargestPictureSide ? std::max(screenSide, maxSize) : screenSide;
}

int CorrectedFontSize(int fontSize, int screenHeight) {
    if (fontSize <= 0) return settings::kFontSize.fallback;
    return std::min(fontSize, LabelSizeBound(screenHeight));
}

int CorrectedAlpha(int alpha) {
    // Only the lowest 8 bits would reach the screen: 256 would draw the can fully transparent.
    constexpr int kOpaque = 255;
    return alpha <= 0 || alpha > kOpaque ? kOpaque : alpha;
}

int CorrectedInterval(int interval) {
    constexpr int kDefaultInterval = 2000;
    constexpr int kDay = 24 * 60 * 60 * 1000;
    return interval <= 0 || interval > kDay ? kDefaultInterval : interval;
}

POINT DefaultCanPosition(int size, int screenWidth, int screenHeight) {
    return POINT{(screenWidth + size) / 2, (screenHeight + size) / 2};
}

std::string DefaultLanguage(LANGID systemLanguage) {
    constexpr LANGID kJapanese = 0x0411;
    return systemLanguage == kJapanese ? "japanese" : "english";
}
