// Reading the program's switches: one switch, "/" or "-", in any case, with /firststart's values;
// anything else is unknown, so that a mistyped switch never starts a can nor passes for another.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLineParsing, OneKnownSwitchAloneIsTakenAndAnythingElseIsUnknown) {
    using Values = FirstStartValues;
    const struct {
        std::vector<std::wstring> arguments;
        CommandSwitch expected;
        Values firstStart;
    } cases[] = {
        {{}, CommandSwitch::None, Values{}},
        {{L"/exit"}, CommandSwitch::Exit, Values{}},
        {{L"-Exit"}, CommandSwitch::Exit, Values{}},
        {{L"/REMOVE"}, CommandSwitch::Remove, Values{}},
        {{L"/?"}, CommandSwitch::Help, Values{}},
        {{L"-?"}, CommandSwitch::Help, Values{}},
        {{L"exit"}, CommandSwitch::Unknown, Values{}},
        {{L"/"}, CommandSwitch::Unknown, Values{}},
        {{L""}, CommandSwitch::Unknown, Values{}},
        {{L"/exit:now"}, CommandSwitch::Unknown, Values{}},
        {{L"/removed"}, CommandSwitch::Unknown, Values{}},
        {{L"/exit", L"/remove"}, CommandSwitch::Unknown, Values{}},
        {{L"/?", L"/?"}, CommandSwitch::Unknown, Values{}},
        // As the installer passes its properties, given or not.
        {{L"/firststart"}, CommandSwitch::FirstStart, Values{}},
        {{L"/FirstStart", L"Startup=0", L"HideTrashCan=1"}, CommandSwitch::FirstStart, Values{0, 1}},
        {{L"/firststart", L"hidetrashcan=0", L"startup=1"}, CommandSwitch::FirstStart, Values{1, 0}},
        {{L"/firststart", L"Startup=", L"HideTrashCan=1"}, CommandSwitch::FirstStart, Values{std::nullopt, 1}},
        {{L"/firststart", L"Startup=", L"HideTrashCan="}, CommandSwitch::FirstStart, Values{}},
        {{L"/firststart", L"Startup=yes"}, CommandSwitch::Unknown, Values{}},
        {{L"/firststart", L"Startup=2"}, CommandSwitch::Unknown, Values{}},
        {{L"/firststart", L"Startup=1", L"Startup=0"}, CommandSwitch::Unknown, Values{}},
        {{L"/firststart", L"Size=64"}, CommandSwitch::Unknown, Values{}},
        {{L"/exit", L"Startup=1"}, CommandSwitch::Unknown, Values{}},
    };
    for (const auto& c : cases) {
        std::wstring shown;
        for (const auto& argument : c.arguments) shown += L"[" + argument + L"]";
        SCOPED_TRACE(testing::PrintToString(shown));
        const Command command = ParseCommandLine(c.arguments);
        EXPECT_EQ(command.what, c.expected);
        EXPECT_EQ(command.firstStart.startup, c.firstStart.startup);
        EXPECT_EQ(command.firstStart.hideTrashCan, c.firstStart.hideTrashCan);
    }
}
