// A failure of the helpers shared with the benchmarks, in a test: the same kind of failure, in the
// same words, as GoogleTest's own macros give, and a fatal one ends the helper there.
#include "support/Failure.h"

#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Reported {
    bool fatal;
    std::string message;
};

bool wentOn = false;

LSTATUS Denied() { return ERROR_ACCESS_DENIED; }

void GoogleTestAssertEq() { ASSERT_EQ(Denied(), ERROR_SUCCESS); }
void HelperAssertEq() {
    SUPPORT_ASSERT_EQ(Denied(), ERROR_SUCCESS);
    wentOn = true;
}
void GoogleTestExpectEq() { EXPECT_EQ(Denied(), ERROR_SUCCESS) << "HKCU\\Some\\Key"; }
void HelperExpectEq() {
    SUPPORT_EXPECT_EQ(Denied(), ERROR_SUCCESS, "HKCU\\Some\\Key");
    wentOn = true;
}
void GoogleTestAssertTrue() {
    const bool opened = false;
    ASSERT_TRUE(opened);
}
void HelperAssertTrue() {
    const bool opened = false;
    SUPPORT_ASSERT_TRUE(opened);
    wentOn = true;
}
void GoogleTestAddFailure() { ADD_FAILURE() << "nothing found"; }
void HelperAddFailure() {
    ReportFailure(FailureKind::Nonfatal, __FILE__, __LINE__, "Failed\nnothing found");
    wentOn = true;
}
// Equal values are no failure.
void HelperEqualValues() {
    SUPPORT_ASSERT_EQ(LSTATUS(ERROR_SUCCESS), ERROR_SUCCESS);
    wentOn = true;
}

std::vector<Reported> ReportedBy(void (*check)()) {
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<Reported> reported;
    for (int i = 0; i < results.size(); ++i)
        reported.push_back({results.GetTestPartResult(i).fatally_failed(), results.GetTestPartResult(i).message()});
    return reported;
}

}  // namespace

TEST(TestFailure, AHelpersFailureIsTheTestsOwnInGoogleTestsWords) {
    const struct {
        const char* what;
        void (*googleTest)();
        void (*helper)();
        bool goesOn;
    } cases[] = {
        {"ASSERT_EQ", GoogleTestAssertEq, HelperAssertEq, false},
        {"EXPECT_EQ with a note", GoogleTestExpectEq, HelperExpectEq, true},
        {"ASSERT_TRUE", GoogleTestAssertTrue, HelperAssertTrue, false},
        {"ADD_FAILURE", GoogleTestAddFailure, HelperAddFailure, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Reported> expected = ReportedBy(c.googleTest);
        wentOn = false;
        const std::vector<Reported> reported = ReportedBy(c.helper);
        ASSERT_EQ(expected.size(), 1u);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].fatal, expected[0].fatal);
        EXPECT_EQ(reported[0].message, expected[0].message);
        EXPECT_EQ(wentOn, c.goesOn) << "a fatal failure ends the helper where it failed";
    }
    wentOn = false;
    EXPECT_TRUE(ReportedBy(HelperEqualValues).empty());
    EXPECT_TRUE(wentOn);
}
