// What the can tells after a put-back: nothing when all came back, else how many, the first few
// names that did not and why, and how many more.
#include "body/PutBackReport.h"
#include "lang/LanguageTable.h"

#include <gtest/gtest.h>

namespace {

// Turns short lists of outcomes into results with made-up paths and compares the complete report
// text for each list. Results numbers the files by their position from f0, so a name in an
// expected text tells which outcome it belongs to. The report is built from these results and a
// language table.
std::vector<PutBackResult> Results(const std::vector<PutBackResult::Outcome>& outcomes) {
    std::vector<PutBackResult> results;
    for (const PutBackResult::Outcome outcome : outcomes)
        results.push_back(PutBackResult{L"C:\\w\\f" + std::to_wstring(results.size()) + L".txt", outcome});
    return results;
}

}  // namespace

// An empty list and a list where all came back both give an empty text. Otherwise the first line
// counts the items back out of all asked for, and the names follow in the order of the results,
// without their folder. In the last case 7 of 8 are not back: f1 to f5 are named, and 7 - 5 = 2 go
// into the closing line.
TEST(PutBackReport, TellsHowManyCameBackAndWhyTheFirstFewDidNot) {
    using R = PutBackResult;
    const struct {
        const char* what;
        std::vector<PutBackResult::Outcome> outcomes;
        std::wstring report;
    } cases[] = {
        {"all back", {R::Back, R::Back, R::Back}, L""},
        {"nothing asked", {}, L""},
        {"one of three not back for each reason",
         {R::Back, R::PlaceTaken, R::NotInBin},
         L"1 of 3 items came back.\n\n"
         L"f1.txt: something else now stands at its place, so it stays in the Recycle Bin.\n"
         L"f2.txt: it is no longer in the Recycle Bin."},
        {"the other reasons",
         {R::NotToldApart, R::Refused},
         L"0 of 2 items came back.\n\n"
         L"f0.txt: the Recycle Bin holds another item just like it, so neither was taken.\n"
         L"f1.txt: the Recycle Bin did not give it back."},
        {"more than five not back",
         {R::Back, R::PlaceTaken, R::PlaceTaken, R::PlaceTaken, R::PlaceTaken, R::PlaceTaken, R::PlaceTaken,
          R::PlaceTaken},
         L"1 of 8 items came back.\n\n"
         L"f1.txt: something else now stands at its place, so it stays in the Recycle Bin.\n"
         L"f2.txt: something else now stands at its place, so it stays in the Recycle Bin.\n"
         L"f3.txt: something else now stands at its place, so it stays in the Recycle Bin.\n"
         L"f4.txt: something else now stands at its place, so it stays in the Recycle Bin.\n"
         L"f5.txt: something else now stands at its place, so it stays in the Recycle Bin.\n"
         L"...and 2 more."},
    };
    // A table with nothing loaded into it gives the built-in English texts that the cases spell
    // out.
    const CLanguageTable english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PutBackReport(Results(c.outcomes), english), c.report);
    }
}
