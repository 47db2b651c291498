// What the can tells the user after a put-back that could not return everything.
#include "PutBackReport.h"

#include "lang/LanguageTable.h"
#include "render/LabelText.h"

#include <algorithm>

namespace {

// Names beyond these would make the box taller than a screen for a large drop.
constexpr size_t kNamesTold = 5;

// Refused and Stopped share the general message; Back never arrives here, as PutBackReport skips
// those results.
LanguageText Why(PutBackResult::Outcome outcome) {
    switch (outcome) {
    case PutBackResult::PlaceTaken: return LanguageText::MessagePlaceTaken;
    case PutBackResult::NotInBin: return LanguageText::MessageNotInBin;
    case PutBackResult::NotToldApart: return LanguageText::MessageNotToldApart;
    case PutBackResult::Back:
    case PutBackResult::Refused:
    case PutBackResult::Stopped: break;
    }
    return LanguageText::MessageNotRestored;
}

// Without a backslash the search gives npos, and npos + 1 wraps to 0, so the whole path is
// returned.
std::wstring FileName(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

std::wstring Filled(const CLanguageTable& texts, LanguageText text, const std::wstring& first,
                    const std::wstring& second = std::wstring()) {
    std::wstring line = texts.Text(text);
    ReplaceFirst(L"%1", first, line);
    ReplaceFirst(L"%2", second, line);
    return line;
}

}  // namespace

// Builds a line of counts, a blank line, then one line for each item not returned, in the order of
// the results.
std::wstring PutBackReport(const std::vector<PutBackResult>& results, const CLanguageTable& texts) {
    const size_t back = size_t(std::count_if(results.begin(), results.end(),
                                             [](const PutBackResult& r) { return r.outcome == PutBackResult::Back; }));
    // An empty list ends here too, as 0 equals 0: an empty string means there is nothing to tell.
    if (back == results.size()) return std::wstring();
    std::wstring report =
        Filled(texts, LanguageText::MessagePutBackCount, std::to_wstring(back), std::to_wstring(results.size())) + L"\n";
    size_t told = 0;
    for (const PutBackResult& result : results) {
        if (result.outcome == PutBackResult::Back) continue;
        // Compared before it is raised, so five names are written and the sixth failure ends the
        // loop.
        if (told++ == kNamesTold) break;
        report += L"\n" + Filled(texts, Why(result.outcome), FileName(result.originalPath));
    }
    const size_t notBack = results.size() - back;
    // With 12 results and 4 back, notBack is 8: five are named and this line tells of the other 3.
    if (notBack > kNamesTold) report += L"\n" + Filled(texts, LanguageText::MessageMoreNotBack, std::to_wstring(notBack - kNamesTold));
    return report;
}
