// How a helper shared by the tests and the benchmarks says it could not do what it was asked.
// The tests' build makes it a failure of the running test (TestFailure.cpp), the benchmarks' an
// end of the program with the message (bench/BenchFailure.cpp), so neither the helpers nor the
// benchmarks need GoogleTest.
#pragma once
#include <sstream>
#include <string>

enum class FailureKind {
    Fatal,     // as an ASSERT_: the helper returns at once and the test counts a fatal failure
    Nonfatal,  // as an EXPECT_ or ADD_FAILURE: the helper goes on
};

// The failure at the helper's file and line, worded as the message says.
void ReportFailure(FailureKind kind, const char* file, int line, const std::string& message);

// GoogleTest's own wording for two values that differ, so that a failing helper reads as it did
// when it used GoogleTest's macros.
template <typename Actual, typename Expected>
std::string UnequalValues(const char* actualText, const Actual& actual, const char* expectedText, const Expected& expected) {
    std::ostringstream actualValue, expectedValue, message;
    actualValue << actual;
    expectedValue << expected;
    message << "Expected equality of these values:\n  " << actualText;
    if (actualValue.str() != actualText) message << "\n    Which is: " << actualValue.str();
    message << "\n  " << expectedText;
    if (expectedValue.str() != expectedText) message << "\n    Which is: " << expectedValue.str();
    return message.str();
}

// As ASSERT_EQ and EXPECT_EQ in a helper returning nothing; `note` is what `<<` added to them.
#define SUPPORT_CHECK_EQ(kind, actual, expected, note)                                                          \
    do {                                                                                                        \
        const auto& supportActual = (actual);                                                                   \
        const auto& supportExpected = (expected);                                                               \
        if (!(supportActual == supportExpected)) {                                                              \
            const std::string supportNote = (note);                                                             \
            ReportFailure(kind, __FILE__, __LINE__,                                                             \
                          UnequalValues(#actual, supportActual, #expected, supportExpected) +                   \
                              (supportNote.empty() ? "" : "\n" + supportNote));                                 \
            if (kind == FailureKind::Fatal) return;                                                             \
        }                                                                                                       \
    } while (false)
#define SUPPORT_ASSERT_EQ(actual, expected) SUPPORT_CHECK_EQ(FailureKind::Fatal, actual, expected, "")
#define SUPPORT_EXPECT_EQ(actual, expected, note) SUPPORT_CHECK_EQ(FailureKind::Nonfatal, actual, expected, note)

// As ASSERT_TRUE in a helper returning nothing.
#define SUPPORT_ASSERT_TRUE(condition)                                                                          \
    do {                                                                                                        \
        if (!(condition)) {                                                                                     \
            ReportFailure(FailureKind::Fatal, __FILE__, __LINE__,                                               \
                          "Value of: " #condition "\n  Actual: false\nExpected: true");                         \
            return;                                                                                             \
        }                                                                                                       \
    } while (false)
