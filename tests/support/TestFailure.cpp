// A helper's failure in the tests' build: a failure of the running test at the helper's line.
#include "Failure.h"

#include <gtest/gtest.h>

void ReportFailure(FailureKind kind, const char* file, int line, const std::string& message) {
    // GoogleTest's ASSERT_ and EXPECT_ macros report through this one, with the message as it
    // stands; its public ADD_FAILURE_AT and GTEST_FAIL_AT would put "Failed" before it.
    GTEST_MESSAGE_AT_(file, line, message.c_str(),
                      kind == FailureKind::Fatal ? ::testing::TestPartResult::kFatalFailure
                                                 : ::testing::TestPartResult::kNonFatalFailure);
}
