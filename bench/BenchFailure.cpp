// A helper's failure in the benchmarks' build: a figure measured after it would mean nothing, so
// the program stops with the message and a failing exit code.
#include "support/Failure.h"

#include <cstdio>
#include <cstdlib>

void ReportFailure(FailureKind, const char* file, int line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", file, line, message.c_str());
    std::exit(1);
}
