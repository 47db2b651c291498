// The settings dialog run for real on a thread of its own and driven through its controls, as
// a user would: what it shows, what it hands back, and when it says something changed.
#include "dialogs/SettingsDialog.h"
#include "framework/Handles.h"
#include "framework/ProgramPath.h"
#include "framework/Text.h"
#include "lang/LanguageTable.h"
#include "res/resource.h"
#include "support/BuildFolder.h"
#include "support/DropFiles.h"
#include "support/Mnemonics.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

// A visible dialog window of the thread with that owner (null for a top-level one).
HWND FindDialog(DWORD threadId, HWND owner) {
    struct Search { HWND owner; HWND found; } search{owner, nullptr};
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            char className[16] = {};
            GetClassNameA(window, className, sizeof className);
            if (strcmp(className, "#32770") != 0 || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != s->owner)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// The dialog's modal loop on a thread of its own, so the test can work its controls meanwhile.
class RunningDialog {
public:
    explicit RunningDialog(CSettingsDialog& d) : dialog(d) {
        thread = std::thread([this] {
            threadId = GetCurrentThreadId();
            result = dialog.DoModal();
        });
        WaitUntil([this] { return threadId != 0 && (window = FindDialog(threadId, nullptr)) != nullptr; });
    }
    ~RunningDialog() {
        if (thread.joinable()) Close(IDCANCEL);
    }

    HWND Window() const { return window; }
    HWND Control(int id) const { return GetDlgItem(window, id); }

    // Lets every control paint once, as the screen would make it: the trackbars take their
    // positions at their first paint.
    void PaintNow() const { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW); }

    // Clicks a button as the mouse does; posted, because the click may open a modal dialog.
    void Click(int id) const { PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(Control(id))); }
    void Toggle(int id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }

    // The Open dialog the settings dialog shows, once it is up.
    HWND WaitForFileDialog() const {
        HWND open = nullptr;
        WaitUntil([&] { return (open = FindDialog(threadId, window)) != nullptr; });
        return open;
    }

    // Ends the dialog with OK or Cancel and waits for DoModal to return its result.
    INT_PTR Close(WPARAM command) {
        PostMessageW(window, WM_COMMAND, command, 0);
        thread.join();
        return result;
    }

private:
    CSettingsDialog& dialog;
    std::atomic<DWORD> threadId{0};
    HWND window = nullptr;
    INT_PTR result = -2;
    std::thread thread;
};

constexpr int kMaxSize = 256;

// Values handed to the dialog, some unlike the defaults, so that one shown in another's place fails.
DialogSettings Handed() {
    DialogSettings v;
    v.size = 96;
    v.alpha = 200;
    v.emptySound = L"sound\\empty.wav";
    v.fullSound = L"sound\\full.wav";
    v.windowLevel = WindowLevel::Normal;
    v.showTrashInformation = 1;
    v.askShell = 1;
    return v;
}

class SettingsDialog : public testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC = ICC_BAR_CLASSES;
        InitCommonControlsEx(&controls);
        // A working directory of the test's own, with folders of the program's names in it: the
        // dialog's relative paths and its Open dialog go by the program's folder, never by these.
        wchar_t previous[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, previous);
        workingDirectory = previous;
        for (const char* folder : {"icon", "sound", "other"}) std::filesystem::create_directories(base / folder);
        ASSERT_TRUE(WritePng(base / "icon\\empty.png", 8, 8, [](int, int) { return 0xFF00FF00u; }));
        ASSERT_TRUE(WritePng(base / "icon\\full.png", 8, 8, [](int, int) { return 0xFF0000FFu; }));
        base.WriteFile("sound\\full.wav", "RIFF");
        SetCurrentDirectoryA(base.path().c_str());
    }
    void TearDown() override { SetCurrentDirectoryW(workingDirectory.c_str()); }

    CLanguageTable table;
    TempFolder base;
    std::wstring workingDirectory;
};

// A folder made beside the test program for one test, and removed afterwards when it was not
// there before.
class FolderBesideTheProgram {
public:
    explicit FolderBesideTheProgram(const char* name)
        : path(std::filesystem::path(RunningProgramFolder()) / name), made(std::filesystem::create_directories(path)) {}
    ~FolderBesideTheProgram() {
        if (made) std::filesystem::remove_all(path);
    }
    FolderBesideTheProgram(const FolderBesideTheProgram&) = delete;
    FolderBesideTheProgram& operator=(const FolderBesideTheProgram&) = delete;

    const std::filesystem::path path;

private:
    const bool made;
};

}  // namespace

TEST_F(SettingsDialog, ShowsTheValuesHandedOverAndOkWithoutChangesReportsNone) {
    DialogSettings v = Handed();
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    running.PaintNow();

    EXPECT_EQ(SendMessageW(running.Control(IDC_SIZE_TRACKBAR), TBM_GETPOS, 0, 0), v.size);
    EXPECT_EQ(SendMessageW(running.Control(IDC_SIZE_TRACKBAR), TBM_GETRANGEMIN, 0, 0), 16);
    EXPECT_EQ(SendMessageW(running.Control(IDC_SIZE_TRACKBAR), TBM_GETRANGEMAX, 0, 0), kMaxSize);
    EXPECT_EQ(SendMessageW(running.Control(IDC_ALPHA_TRACKBAR), TBM_GETPOS, 0, 0), v.alpha);
    EXPECT_EQ(SendMessageW(running.Control(IDC_ALPHA_TRACKBAR), TBM_GETRANGEMIN, 0, 0), 10);
    EXPECT_EQ(SendMessageW(running.Control(IDC_ALPHA_TRACKBAR), TBM_GETRANGEMAX, 0, 0), 255);
    EXPECT_EQ(TextOf(running.Control(IDC_MAX_SIZE_LABEL)), L"256");
    // The sliders say their values: the size in pixels, the opacity in percent (200 of 255).
    EXPECT_EQ(TextOf(running.Control(IDC_SIZE_VALUE)), L"96 px");
    EXPECT_EQ(TextOf(running.Control(IDC_ALPHA_VALUE)), L"78%");
    EXPECT_EQ(TextOf(running.Control(IDC_FULL_SOUND_PATH)), v.fullSound);
    EXPECT_EQ(TextOf(running.Control(IDC_EMPTY_SOUND_PATH)), v.emptySound);
    const struct { int control; int value; } boxes[] = {
        {IDC_SOUND, v.playSounds}, {IDC_NO_MOVE, v.lockedPosition}, {IDC_TOOL_TIP, v.showTrashInformation}, {IDC_SHELL_QUERY, v.askShell},
        {IDC_STARTUP, v.startWithWindows}, {IDC_HIDE_TRASH_CAN, v.hideStandardIcon},
    };
    for (const auto& box : boxes) EXPECT_EQ(IsDlgButtonChecked(running.Window(), box.control), UINT(box.value)) << box.control;
    EXPECT_EQ(SendMessageW(running.Control(IDC_WINDOW_LEVEL), CB_GETCURSEL, 0, 0), LRESULT(v.windowLevel));
    EXPECT_EQ(TextOf(running.Window()), L"Configure Pailwick");
    EXPECT_EQ(TextOf(running.Control(IDCANCEL)), L"Cancel");
    HWND emptyPreview = GetDlgItem(running.Control(IDC_EMPTY_FRAME), IDC_EMPTY_PREVIEW);
    HWND fullPreview = GetDlgItem(running.Control(IDC_FULL_FRAME), IDC_FULL_PREVIEW);
    EXPECT_EQ(TextOf(emptyPreview), L"EmptyImageWnd");
    EXPECT_EQ(TextOf(fullPreview), L"FullImageWnd");
    EXPECT_TRUE(GetWindowLongW(emptyPreview, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    EXPECT_EQ(running.Close(IDOK), IDOK);
    EXPECT_FALSE(dialog.Modified());
    EXPECT_EQ(dialog.Settings().size, v.size);
    EXPECT_EQ(dialog.Settings().alpha, v.alpha);
    EXPECT_EQ(dialog.Settings().windowLevel, v.windowLevel);
    EXPECT_EQ(dialog.Settings().emptyPicture, v.emptyPicture);
    EXPECT_EQ(dialog.Settings().startWithWindows, v.startWithWindows);
    EXPECT_EQ(dialog.emptyPreview.kind, PreviewKind::Empty);
    EXPECT_EQ(dialog.fullPreview.kind, PreviewKind::Full);
    EXPECT_EQ(dialog.fullPreview.picture, v.fullPicture);
    EXPECT_DOUBLE_EQ(dialog.fullPreview.opacity, v.alpha / 255.0);
}

TEST_F(SettingsDialog, ValuesOutsideTheTrackbarsAreClampedAtTheirFirstPaint) {
    const struct { int size, alpha, maxSize, size_after, alpha_after; } cases[] = {
        {300, 200, 256, 256, 200}, {8, 200, 256, 16, 200}, {96, 5, 256, 96, 10}, {96, 300, 256, 96, 255}, {200, 100, 192, 192, 100},
    };
    for (const auto& c : cases) {
        DialogSettings v = Handed();
        v.size = c.size;
        v.alpha = c.alpha;
        CSettingsDialog dialog(nullptr, v, c.maxSize, table);
        RunningDialog running(dialog);
        ASSERT_TRUE(running.Window());
        running.PaintNow();
        EXPECT_EQ(running.Close(IDOK), IDOK);
        EXPECT_EQ(dialog.Settings().size, c.size_after) << c.size << " " << c.alpha;
        EXPECT_EQ(dialog.Settings().alpha, c.alpha_after) << c.size << " " << c.alpha;
        EXPECT_TRUE(dialog.Modified()) << c.size << " " << c.alpha;
        EXPECT_EQ(dialog.emptyPreview.size, c.size_after);
    }
}

TEST_F(SettingsDialog, TrackbarMovedByKeyFollowsInThePreviews) {
    DialogSettings v = Handed();
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    running.PaintNow();
    SendMessageW(running.Control(IDC_SIZE_TRACKBAR), WM_KEYDOWN, VK_END, 0);
    SendMessageW(running.Control(IDC_ALPHA_TRACKBAR), WM_KEYDOWN, VK_HOME, 0);
    running.PaintNow();
    EXPECT_EQ(TextOf(running.Control(IDC_SIZE_VALUE)), L"256 px");
    EXPECT_EQ(TextOf(running.Control(IDC_ALPHA_VALUE)), L"4%") << "10 of 255";
    EXPECT_EQ(running.Close(IDCANCEL), IDCANCEL);
    EXPECT_EQ(dialog.Settings().size, 256);
    EXPECT_EQ(dialog.Settings().alpha, 10);
    EXPECT_EQ(dialog.fullPreview.size, 256);
    EXPECT_DOUBLE_EQ(dialog.fullPreview.opacity, 10 / 255.0);
    EXPECT_TRUE(dialog.Modified());
}

// The list holds the three levels in their order; OK with none selected keeps the level handed in.
TEST_F(SettingsDialog, TheLevelListHoldsTheThreeLevelsAndNoSelectionKeepsTheLevel) {
    DialogSettings v = Handed();
    v.windowLevel = WindowLevel::Top;
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    EXPECT_EQ(SendMessageW(running.Control(IDC_WINDOW_LEVEL), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(running.Control(IDC_WINDOW_LEVEL), CB_GETCURSEL, 0, 0), 2);
    SendMessageW(running.Control(IDC_WINDOW_LEVEL), CB_SETCURSEL, WPARAM(-1), 0);
    EXPECT_EQ(running.Close(IDOK), IDOK);
    EXPECT_EQ(dialog.Settings().windowLevel, WindowLevel::Top);
}

TEST_F(SettingsDialog, ShellQueryBoxIsGreyedFromVistaOnAndItsValuePassesThrough) {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(GetVersionExA(&version));
    ASSERT_GE(version.dwMajorVersion, 6u) << "Wine is expected to answer as Windows 7";
    for (int useShellQuery : {0, 1}) {
        DialogSettings v = Handed();
        v.askShell = useShellQuery;
        CSettingsDialog dialog(nullptr, v, kMaxSize, table);
        RunningDialog running(dialog);
        ASSERT_TRUE(running.Window());
        EXPECT_FALSE(IsWindowEnabled(running.Control(IDC_SHELL_QUERY)));
        // Whatever the box holds is not read back.
        CheckDlgButton(running.Window(), IDC_SHELL_QUERY, useShellQuery ? BST_UNCHECKED : BST_CHECKED);
        running.Toggle(IDC_NO_MOVE);
        EXPECT_EQ(running.Close(IDOK), IDOK);
        EXPECT_EQ(dialog.Settings().askShell, useShellQuery);
        EXPECT_EQ(dialog.Settings().lockedPosition, 1);
        EXPECT_TRUE(dialog.Modified());
    }
}

TEST_F(SettingsDialog, SoundBoxGreysTheEightSoundControlsAndKeepsThePaths) {
    DialogSettings v = Handed();
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    const int soundControls[] = {IDC_FULL_SOUND_LABEL, IDC_EMPTY_SOUND_LABEL, IDC_FULL_SOUND_PATH,   IDC_EMPTY_SOUND_PATH,
                                 IDC_FULL_SOUND_TEST,  IDC_EMPTY_SOUND_TEST,  IDC_FULL_SOUND_BROWSE, IDC_EMPTY_SOUND_BROWSE};
    for (int control : soundControls) EXPECT_TRUE(IsWindowEnabled(running.Control(control))) << control;
    running.Toggle(IDC_SOUND);
    for (int control : soundControls) EXPECT_FALSE(IsWindowEnabled(running.Control(control))) << control;
    EXPECT_TRUE(IsWindowEnabled(running.Control(IDC_STARTUP)));
    EXPECT_EQ(running.Close(IDOK), IDOK);
    EXPECT_EQ(dialog.Settings().playSounds, 0);
    EXPECT_TRUE(dialog.Modified());
    EXPECT_EQ(dialog.Settings().fullSound, v.fullSound);
    EXPECT_EQ(dialog.Settings().emptySound, v.emptySound);

    v.playSounds = 0;
    CSettingsDialog silent(nullptr, v, kMaxSize, table);
    RunningDialog again(silent);
    ASSERT_TRUE(again.Window());
    for (int control : soundControls) EXPECT_FALSE(IsWindowEnabled(again.Control(control))) << control;
    again.Toggle(IDC_SOUND);
    for (int control : soundControls) EXPECT_TRUE(IsWindowEnabled(again.Control(control))) << control;
}

TEST_F(SettingsDialog, EverySwitchAndTheLevelListMarkAChange) {
    const int switches[] = {IDC_SOUND, IDC_NO_MOVE, IDC_TOOL_TIP, IDC_STARTUP, IDC_HIDE_TRASH_CAN};
    for (int control : switches) {
        DialogSettings v = Handed();
        CSettingsDialog dialog(nullptr, v, kMaxSize, table);
        RunningDialog running(dialog);
        ASSERT_TRUE(running.Window());
        running.Toggle(control);
        EXPECT_EQ(running.Close(IDOK), IDOK);
        EXPECT_TRUE(dialog.Modified()) << control;
        EXPECT_EQ(dialog.Settings().playSounds, control == IDC_SOUND ? 0 : v.playSounds);
        EXPECT_EQ(dialog.Settings().lockedPosition, control == IDC_NO_MOVE ? 1 : v.lockedPosition);
        EXPECT_EQ(dialog.Settings().showTrashInformation, control == IDC_TOOL_TIP ? 0 : v.showTrashInformation);
        EXPECT_EQ(dialog.Settings().startWithWindows, control == IDC_STARTUP ? 0 : v.startWithWindows);
        EXPECT_EQ(dialog.Settings().hideStandardIcon, control == IDC_HIDE_TRASH_CAN ? 1 : v.hideStandardIcon);
    }
    DialogSettings v = Handed();
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    HWND levels = running.Control(IDC_WINDOW_LEVEL);
    SendMessageW(levels, CB_SETCURSEL, 2, 0);
    // The list reports a choice to its dialog as a user's pick does.
    SendMessageW(running.Window(), WM_COMMAND, MAKEWPARAM(IDC_WINDOW_LEVEL, CBN_SELCHANGE), LPARAM(levels));
    EXPECT_EQ(running.Close(IDOK), IDOK);
    EXPECT_EQ(dialog.Settings().windowLevel, WindowLevel::Top);
    EXPECT_TRUE(dialog.Modified());
}

// Every text from its own entry of a file whose entries all differ (in UTF-8, with letters no
// Western code page has), so a control showing a neighbour's entry fails; an empty entry keeps
// the built-in text rather than the template's, and every window level stays in the list.
TEST_F(SettingsDialog, EveryTextComesFromItsOwnEntryAndAnEmptyOneKeepsTheBuiltInText) {
    std::string file = "\xEF\xBB\xBF[Language]\nlanguage=Test\n[Dialog]\n";
    for (int key = 1; key <= 27; ++key) {
        const std::string number = (key < 10 ? "00" : "0") + std::to_string(key);
        file += number + "=" + (key == 2 || key == 19 ? "" : "Д" + number) + (key == 25 || key == 26 ? " %N" : "") + "\n";
    }
    base.WriteFile("language\\test.lng", file);
    table.LoadLanguage(L"Test", Widen(base.path()));
    DialogSettings v = Handed();
    v.windowLevel = WindowLevel::Normal;
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    EXPECT_EQ(TextOf(running.Window()), L"Д001");
    const struct { int control; const wchar_t* text; } controls[] = {
        {IDC_EMPTY_PICTURE, L"Em&pty picture..."}, {IDC_FULL_PICTURE, L"Д003"},
        {IDC_SIZE_LABEL, L"Д004"},                 {IDC_ALPHA_LABEL, L"Д005"},
        {IDC_NO_MOVE, L"Д007"},                    {IDC_TOOL_TIP, L"Д008"},
        {IDC_SOUND, L"Д009"},                      {IDC_FULL_SOUND_LABEL, L"Д010"},
        {IDC_EMPTY_SOUND_LABEL, L"Д011"},          {IDC_FULL_SOUND_TEST, L"Д012"},
        {IDC_EMPTY_SOUND_TEST, L"Д023"},           {IDC_FULL_SOUND_BROWSE, L"Д013"},
        {IDC_EMPTY_SOUND_BROWSE, L"Д024"},         {IDC_SHELL_QUERY, L"Д014"},
        {IDC_STARTUP, L"Д015"},                    {IDOK, L"Д016"},
        {IDCANCEL, L"Д017"},                       {IDC_WINDOW_LEVEL_LABEL, L"Д018"},
        {IDC_HIDE_TRASH_CAN, L"Д022"},             {IDC_SIZE_VALUE, L"Д025 96"},
        {IDC_ALPHA_VALUE, L"Д026 78"},         {IDC_HOTKEY_LABEL, L"Д027"},
    };
    for (const auto& c : controls) EXPECT_EQ(TextOf(running.Control(c.control)), c.text) << c.control;
    HWND levels = running.Control(IDC_WINDOW_LEVEL);
    ASSERT_EQ(SendMessageW(levels, CB_GETCOUNT, 0, 0), 3);
    const wchar_t* items[] = {L"On bottom", L"Д020", L"Д021"};
    for (int i = 0; i < 3; ++i) {
        wchar_t item[32] = {};
        SendMessageW(levels, CB_GETLBTEXT, WPARAM(i), LPARAM(item));
        EXPECT_STREQ(item, items[i]) << i;
    }
    EXPECT_EQ(SendMessageW(levels, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(running.Close(IDOK), IDOK);
    EXPECT_EQ(dialog.Settings().windowLevel, WindowLevel::Normal) << "the stored level is the position in the list";
}

TEST_F(SettingsDialog, DropOnTheLeftPreviewChangesTheEmptyPictureOnly) {
    const std::wstring folder = Widen(base.path());
    const struct { std::vector<std::wstring> files; std::wstring taken; } cases[] = {
        {{folder + L"\\a.txt", folder + L"\\b.Png"}, folder + L"\\b.Png"},
        {{folder + L"\\x.png\\y.png"}, L""},
        {{folder + L"\\a.txt"}, L""},
    };
    for (const auto& c : cases) {
        DialogSettings v = Handed();
        CSettingsDialog dialog(nullptr, v, kMaxSize, table);
        RunningDialog running(dialog);
        ASSERT_TRUE(running.Window());
        running.PaintNow();
        HWND preview = GetDlgItem(running.Control(IDC_EMPTY_FRAME), IDC_EMPTY_PREVIEW);
        SendMessageW(preview, WM_DROPFILES, WPARAM(MakeDrop(c.files)), 0);
        EXPECT_EQ(running.Close(IDOK), IDOK);
        EXPECT_EQ(dialog.Settings().emptyPicture, c.taken.empty() ? v.emptyPicture : c.taken);
        EXPECT_EQ(dialog.emptyPreview.picture, dialog.Settings().emptyPicture);
        EXPECT_EQ(dialog.Settings().fullPicture, v.fullPicture);
        EXPECT_EQ(dialog.Modified(), !c.taken.empty());
    }
}

TEST_F(SettingsDialog, BrowseTakesTheConfirmedFileAndCancelKeepsTheOldOne) {
    const std::wstring chosen = Widen(base.path()) + L"\\other\\ごみ箱.png";
    ASSERT_TRUE(WritePng(base / "other\\placeholder.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; }));
    CopyFileW(Widen(base / "other\\placeholder.png").c_str(), chosen.c_str(), FALSE);
    // The Open dialog starts in the program's own folders, not in the working directory's
    // (the fixture's, which has folders of the same names).
    const FolderBesideTheProgram icons("icon"), sounds("sound");
    const std::filesystem::path before = std::filesystem::current_path();

    DialogSettings v = Handed();
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());

    running.Click(IDC_FULL_PICTURE);
    HWND open = running.WaitForFileDialog();
    ASSERT_TRUE(open);
    wchar_t folder[MAX_PATH] = {};
    SendMessageW(open, CDM_GETFOLDERPATH, MAX_PATH, LPARAM(folder));
    EXPECT_EQ(std::wstring(folder), icons.path.wstring());
    EXPECT_EQ(TextOf(GetDlgItem(open, cmb1)), L"PNG Files (*.png)");
    SendMessageW(open, CDM_SETCONTROLTEXT, cmb13, LPARAM(chosen.c_str()));
    PostMessageW(open, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(open); }));

    running.Click(IDC_FULL_SOUND_BROWSE);
    open = running.WaitForFileDialog();
    ASSERT_TRUE(open);
    SendMessageW(open, CDM_GETFOLDERPATH, MAX_PATH, LPARAM(folder));
    EXPECT_EQ(std::wstring(folder), sounds.path.wstring());
    EXPECT_EQ(TextOf(GetDlgItem(open, cmb1)), L"WAV Files (*.wav)");
    PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(open); }));
    EXPECT_EQ(TextOf(running.Control(IDC_FULL_SOUND_PATH)), v.fullSound);

    EXPECT_EQ(running.Close(IDOK), IDOK);
    EXPECT_EQ(dialog.Settings().fullPicture, chosen);
    EXPECT_EQ(dialog.fullPreview.picture, chosen);
    EXPECT_EQ(dialog.Settings().emptyPicture, v.emptyPicture);
    EXPECT_EQ(dialog.Settings().fullSound, v.fullSound);
    EXPECT_TRUE(dialog.Modified());
    EXPECT_EQ(std::filesystem::current_path(), before) << "the working folder the program was started in stays";
}

// Every control that has a text has a mnemonic, no two alike, the two Test and the two Browse
// buttons too; a label's mnemonic moves the focus to the control it names, a check box's toggles
// it. In English and in the shipped Japanese file, whose mnemonics are the same letters.
TEST_F(SettingsDialog, EveryControlHasAMnemonicAndALabelsLeadsToItsControl) {
    const int labelled[] = {IDC_EMPTY_PICTURE, IDC_FULL_PICTURE, IDC_SIZE_LABEL, IDC_ALPHA_LABEL, IDC_WINDOW_LEVEL_LABEL,
                            IDC_STARTUP, IDC_HIDE_TRASH_CAN, IDC_NO_MOVE, IDC_TOOL_TIP, IDC_SOUND, IDC_FULL_SOUND_LABEL,
                            IDC_FULL_SOUND_TEST, IDC_FULL_SOUND_BROWSE, IDC_EMPTY_SOUND_LABEL, IDC_EMPTY_SOUND_TEST,
                            IDC_EMPTY_SOUND_BROWSE, IDC_HOTKEY_LABEL, IDC_SHELL_QUERY};
    const struct { wchar_t letter; int focused; } keys[] = {
        {L'z', IDC_SIZE_TRACKBAR},    {L'o', IDC_ALPHA_TRACKBAR},     {L'v', IDC_WINDOW_LEVEL},
        {L'd', IDC_FULL_SOUND_PATH},  {L'm', IDC_EMPTY_SOUND_PATH},   {L'w', IDC_STARTUP},
        {L'k', IDC_HOTKEY},
    };
    for (const wchar_t* language : {L"", L"japanese"}) {
        SCOPED_TRACE(Narrow(language));
        if (*language) table.LoadLanguage(language, Widen(BuildFolder()));
        DialogSettings v = Handed();
        CSettingsDialog dialog(nullptr, v, kMaxSize, table);
        RunningDialog running(dialog);
        ASSERT_TRUE(running.Window());
        std::wstring letters;
        for (int control : labelled) {
            const std::wstring text = TextOf(running.Control(control));
            const size_t amp = text.find(L'&');
            ASSERT_TRUE(amp != std::wstring::npos && amp + 1 < text.size()) << Narrow(text);
            const wchar_t letter = wchar_t(towlower(text[amp + 1]));
            EXPECT_EQ(letters.find(letter), std::wstring::npos) << Narrow(text) << " shares its mnemonic";
            letters += letter;
        }
        const DWORD thread = GetWindowThreadProcessId(running.Window(), nullptr);
        for (const auto& key : keys) {
            SCOPED_TRACE(char(key.letter));
            const UINT before = IsDlgButtonChecked(running.Window(), IDC_STARTUP);
            // Alt held: the dialog's own loop reads the mnemonic, whichever control has the focus.
            PostMessageW(running.Control(IDOK), WM_SYSCHAR, key.letter, LPARAM(1) << 29);
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            EXPECT_TRUE(WaitUntil([&] {
                return GetGUIThreadInfo(thread, &info) && info.hwndFocus == running.Control(key.focused);
            }));
            if (key.focused == IDC_STARTUP) {
                EXPECT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(running.Window(), IDC_STARTUP) != before; }));
            }
        }
        EXPECT_EQ(running.Close(IDCANCEL), IDCANCEL);
    }
}

// Moved onto a monitor of another scale, the dialog takes the rectangle the system suggests.
TEST_F(SettingsDialog, OnAMonitorOfAnotherScaleTakesTheSuggestedRectangle) {
    DialogSettings v = Handed();
    CSettingsDialog dialog(nullptr, v, kMaxSize, table);
    RunningDialog running(dialog);
    ASSERT_TRUE(running.Window());
    RECT before{};
    ASSERT_TRUE(GetWindowRect(running.Window(), &before));
    const RECT suggested{before.left + 30, before.top + 20, before.left + 30 + (before.right - before.left) * 3 / 2,
                         before.top + 20 + (before.bottom - before.top) * 3 / 2};
    SendMessageW(running.Window(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT after{};
    ASSERT_TRUE(GetWindowRect(running.Window(), &after));
    EXPECT_TRUE(EqualRect(&after, &suggested)) << after.left << "," << after.top << "-" << after.right << "," << after.bottom;
    EXPECT_EQ(running.Close(IDCANCEL), IDCANCEL);
}

namespace {

// How wide a control's text is drawn in the control's own font, in pixels. Letters the font
// lacks (Tahoma has no Chinese, Japanese or Korean ones) are counted a full line height each,
// more than any of them takes where Windows draws them in a linked font; `bounded` counts them.
int TextWidth(HWND control, const std::wstring& text, HFONT font, int& bounded) {
    WindowDC dc(control);
    SelectGuard select(dc.get(), font);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc.get(), text.c_str(), int(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring drawn;
    int missing = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (glyphs[i] == 0xFFFF && text[i] != L'&') ++missing; else drawn += text[i];
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc.get(), drawn.c_str(), int(drawn.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
    bounded += missing;
    return rect.right + missing * metrics.tmHeight;
}

// The font file's own name for the face a font draws in, as the system chose it for the name
// asked for ("MS Shell Dlg" is a name that stands for another face).
std::wstring FaceOf(HWND window, HFONT font) {
    WindowDC dc(window);
    SelectGuard select(dc.get(), font);
    const UINT size = GetOutlineTextMetricsW(dc.get(), 0, nullptr);
    if (size == 0) return L"a face without outline metrics";
    std::vector<BYTE> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (!GetOutlineTextMetricsW(dc.get(), size, metrics)) return L"a face without outline metrics";
    return reinterpret_cast<const wchar_t*>(buffer.data() + reinterpret_cast<UINT_PTR>(metrics->otmpFullName));
}

int ClientWidth(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    return client.right;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// What each kind of control leaves its text: a push button its client less the border and the
// focus frame, a check box the client less its box and the gap after it, a combo box's item the
// client less the drop-down button and the edges, a label all of its client.
int RoomForText(HWND control) {
    const std::wstring kind = ClassOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (kind == L"ComboBox") return ClientWidth(control) - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXEDGE) - 4;
    if (kind != L"Button") return ClientWidth(control);
    const LONG type = style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) return ClientWidth(control) - GetSystemMetrics(SM_CXMENUCHECK) - 4;
    return ClientWidth(control) - 2 * GetSystemMetrics(SM_CXEDGE) - 6;
}

std::vector<std::wstring> ComboItems(HWND combo) {
    std::vector<std::wstring> items;
    for (LRESULT i = 0; i < SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) {
        wchar_t item[260] = {};
        SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(item));
        items.push_back(item);
    }
    return items;
}

}  // namespace

// In every shipped language each text of the dialog is shown whole: measured in the dialog's own
// font against the room its control leaves it, the caption in the caption font against the
// title bar less its icon and button. And no two of its mnemonics are alike.
TEST_F(SettingsDialog, EveryShippedLanguageFitsItsControlsAndKeepsItsMnemonicsApart) {
    table.ListLanguages(Widen(BuildFolder()));
    const std::vector<LanguageChoice> languages = table.Languages();
    ASSERT_GE(languages.size(), 9u);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const FontHandle captionFont(CreateFontIndirectW(&metrics.lfCaptionFont));
    for (const LanguageChoice& language : languages) {
        SCOPED_TRACE(Narrow(language.name));
        table.LoadLanguage(language.name, Widen(BuildFolder()));
        DialogSettings v = Handed();
        v.size = 256;
        CSettingsDialog dialog(nullptr, v, kMaxSize, table);
        RunningDialog running(dialog);
        ASSERT_TRUE(running.Window());
        running.PaintNow();
        int bounded = 0;
        std::vector<std::wstring> texts;
        for (HWND control = GetWindow(running.Window(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const std::wstring kind = ClassOf(control);
            if (kind != L"Button" && kind != L"Static" && kind != L"ComboBox") continue;
            const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            const std::vector<std::wstring> shown = kind == L"ComboBox" ? ComboItems(control)
                                                                        : std::vector<std::wstring>{TextOf(control)};
            for (const std::wstring& text : shown) {
                if (kind != L"ComboBox") texts.push_back(text);
                const int width = TextWidth(control, text, font, bounded);
                EXPECT_LE(width, RoomForText(control)) << Narrow(text) << " in control " << GetDlgCtrlID(control);
            }
        }
        EXPECT_EQ(MnemonicClashes(texts), std::vector<std::wstring>());

        RECT window{};
        GetWindowRect(running.Window(), &window);
        const int captionRoom = window.right - window.left - 2 * GetSystemMetrics(SM_CXFIXEDFRAME) -
                                GetSystemMetrics(SM_CXSMICON) - GetSystemMetrics(SM_CXSIZE) - 8;
        EXPECT_LE(TextWidth(running.Window(), TextOf(running.Window()), captionFont.get(), bounded), captionRoom);
        // Said, so a reader of the run knows which font measured the texts and what was bounded.
        const HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageW(running.Window(), WM_GETFONT, 0, 0));
        std::printf("%s: measured in %s (the caption in %s); %d letters they lack bounded at a line height each\n",
                    Narrow(language.name).c_str(), Narrow(FaceOf(running.Window(), dialogFont)).c_str(),
                    Narrow(FaceOf(running.Window(), captionFont.get())).c_str(), bounded);
        EXPECT_EQ(running.Close(IDCANCEL), IDCANCEL);
    }
}
