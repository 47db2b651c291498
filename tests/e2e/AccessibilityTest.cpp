// The can as a screen reader finds it from another process: the Recycle Bin in the current
// language, empty or full, the count and size, Open as what a double-click does; and the
// announcement of a change to the tools that listen.
#include "framework/ComInitialization.h"
#include "framework/Text.h"
#include "support/AccessibleReading.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <atomic>

namespace {

// The can's announcements of a changed value, heard from outside its process.
std::atomic<HWND> heardFrom{nullptr};
std::atomic<int> valueChanges{0};

void CALLBACK HearEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (event == EVENT_OBJECT_VALUECHANGE && window == heardFrom && object == OBJID_CLIENT && child == CHILDID_SELF)
        ++valueChanges;
}

class Accessibility : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EmptyTrash());
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Startup", 0);
    }
    void TearDown() override { EmptyTrash(); }

    ComInitialization com;
    Profile profile{"Pailwick"};
    TempFolder folder;
};

}  // namespace

TEST_F(Accessibility, TheCanIsTheRecycleBinEmptyOrFullWithItsCountAndOpensByDefault) {
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    const HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    heardFrom = window;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, HearEvent,
                                               can.Id(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);

    const AccessibleReading empty = ReadAccessible(window);
    ASSERT_TRUE(empty.found) << "no object from WM_GETOBJECT";
    EXPECT_EQ(empty.name, L"Recycle Bin");
    EXPECT_EQ(empty.value, L"Empty");
    EXPECT_EQ(empty.defaultAction, L"Open");
    EXPECT_EQ(empty.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(empty.state & STATE_SYSTEM_INVISIBLE, 0) << "the can shows";

    ASSERT_TRUE(TrashFile(folder.WriteFile("for-the-reader.txt", "twelve bytes")));
    EXPECT_TRUE(WaitUntil([&] { return ReadAccessible(window).value == L"Full"; }, 10000)) << "the value stays Empty";
    EXPECT_TRUE(WaitUntil([&] { return valueChanges > 0; }, 3000)) << "no announcement of the change";
    // The count and size come with the answers the can asks for while someone reads them.
    EXPECT_TRUE(WaitUntil([&] { return ReadAccessible(window).description.find(L"1 item") != std::wstring::npos; }, 10000))
        << Narrow(ReadAccessible(window).description);
    UnhookWinEvent(hook);
    EXPECT_EQ(DoDefaultAccessibleAction(window), S_OK) << "Open, as a double-click";
    EXPECT_TRUE(can.Exit());
}

TEST_F(Accessibility, TheNameValueAndActionComeFromTheChosenLanguage) {
    profile.SetString("Status", "Language", "german");
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    const HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    const AccessibleReading reading = ReadAccessible(window);
    EXPECT_EQ(reading.name, L"Papierkorb");
    EXPECT_EQ(reading.value, L"Leer");
    EXPECT_EQ(reading.defaultAction, L"\u00D6ffnen");
    EXPECT_TRUE(can.Exit());
}
