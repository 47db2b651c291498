// GDI+ for the whole test program, as the application has it for its whole run.
#include "render/Gdiplus.h"

#include <gtest/gtest.h>

namespace {

class GdiplusEnvironment : public testing::Environment {
public:
    void SetUp() override { session.Startup(); }
    void TearDown() override { session.Shutdown(); }

private:
    GdiplusSession session;
};

const testing::Environment* const registered = testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

}  // namespace
