// The bin as the can shows it: which of the worker's answers it takes, and what it shows meanwhile.
#include "body/BinView.h"

#include <gtest/gtest.h>

namespace {

enum class Step { Answer, RefuseBefore, Emptied };

}  // namespace

// An answer begun before the last change (numbered below the first fresh one) would undo what is
// true now; an emptying shows at once, before any answer confirms it.
TEST(BinView, TakesNoStaleAnswerAndShowsAnEmptyingAtOnce) {
    const struct {
        const char* what;
        Step step;
        unsigned number;
        bool answeredEmpty;
        bool taken;
        bool emptyAfter;
    } steps[] = {
        {"a full bin, before any change", Step::Answer, 0, false, true, false},
        {"the settings change", Step::RefuseBefore, 3, false, false, false},
        {"begun before the change", Step::Answer, 2, true, false, false},
        {"the first fresh one", Step::Answer, 3, true, true, true},
        {"a later one", Step::Answer, 5, false, true, false},
        {"the shell empties the bin", Step::Emptied, 0, false, false, true},
        {"and the can looks anew", Step::RefuseBefore, 6, false, false, true},
        {"begun before the emptying", Step::Answer, 5, false, false, true},
        {"begun after it", Step::Answer, 6, false, true, false},
    };
    CBinView view;
    EXPECT_TRUE(view.IsEmpty()) << "before any answer";
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        bool taken = false;
        switch (s.step) {
        case Step::Answer: {
            RecycleBinAnswer answer;
            answer.number = s.number;
            answer.empty = s.answeredEmpty;
            taken = view.Accept(answer);
            break;
        }
        case Step::RefuseBefore: view.RefuseAnswersBefore(s.number); break;
        case Step::Emptied: view.Emptied(); break;
        }
        EXPECT_EQ(taken, s.taken);
        EXPECT_EQ(view.IsEmpty(), s.emptyAfter);
    }
}
