// Reading the program's switches: one switch alone, "/" or "-", in any case; anything else is
// unknown, so that a mistyped switch never starts a can nor passes for another switch.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLineParsing, OneKnownSwitchAloneIsTakenAndAnythingElseIsUnknown) {
    const struct {
        std::vector<std::wstring> arguments;
        CommandSwitch expected;
    } cases[] = {
        {{}, CommandSwitch::None},
        {{L"/exit"}, CommandSwitch::Exit},
        {{L"-Exit"}, CommandSwitch::Exit},
        {{L"/REMOVE"}, CommandSwitch::Remove},
        {{L"/?"}, CommandSwitch::Help},
        {{L"-?"}, CommandSwitch::Help},
        {{L"exit"}, CommandSwitch::Unknown},
        {{L"/"}, CommandSwitch::Unknown},
        {{L""}, CommandSwitch::Unknown},
        {{L"/exit:now"}, CommandSwitch::Unknown},
        {{L"/removed"}, CommandSwitch::Unknown},
        {{L"/exit", L"/remove"}, CommandSwitch::Unknown},
        {{L"/?", L"/?"}, CommandSwitch::Unknown},
    };
    for (const auto& c : cases) {
        std::wstring shown;
        for (const auto& argument : c.arguments) shown += L"[" + argument + L"]";
        SCOPED_TRACE(testing::PrintToString(shown));
        EXPECT_EQ(ParseCommandLine(c.arguments), c.expected);
    }
}
