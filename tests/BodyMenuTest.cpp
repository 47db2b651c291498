// The can's context menu, read while it is open on the real body window, and the commands it sends.
#include "body/BodyDlg.h"
#include "framework/ProgramPath.h"
#include "framework/Text.h"
#include "framework/WinApp.h"
#include "res/resource.h"
#include "support/MenuOutline.h"
#include "support/FixedPreferences.h"
#include "support/Profile.h"
#include "support/RecordedDarkMode.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kAppName[] = "PailwickMenuTest";

// A key typed into the open menu: a character (a mnemonic, or '\r' to choose) or a virtual key.
struct Key {
    UINT message;
    WPARAM code;
};
const Key kChoose{WM_CHAR, '\r'};
const Key kDown{WM_KEYDOWN, VK_DOWN};
Key Mnemonic(char letter) { return Key{WM_CHAR, WPARAM(letter)}; }

// One opening of the menu: what it held when it opened, and the commands posted to the body after.
struct Opening {
    std::string outline;
    std::vector<WPARAM> commands;
};

// The menu as MenuOutline writes it, in the ANSI code page the program's texts are in.
std::string Outline(HMENU menu) {
    const std::wstring wide = MenuOutline(menu);
    std::string outline(wide.size() * 2, '\0');
    outline.resize(size_t(WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), &outline[0],
                                              int(outline.size()), nullptr, nullptr)));
    return outline;
}

// Window hooks carry no context of their own: the opening in progress is kept here.
struct Probe {
    HWND body = nullptr;
    Opening* opening = nullptr;
    std::vector<Key> keys;
    bool keysTyped = false;
    bool swallowCommands = false;
};
Probe probe;

LRESULT CALLBACK WatchMenu(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && probe.opening) {
        // The first popup to open is the top menu, which holds all the others.
        if (sent->message == WM_INITMENUPOPUP && probe.opening->outline.empty())
            probe.opening->outline = Outline(reinterpret_cast<HMENU>(sent->wParam));
        if (sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU && !probe.keysTyped) {
            probe.keysTyped = true;
            if (probe.keys.empty()) EndMenu();
            for (const Key& key : probe.keys) PostMessageA(sent->hwnd, key.message, key.code, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchCommands(int code, WPARAM wParam, LPARAM lParam) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && probe.opening && message->message == WM_COMMAND &&
        message->hwnd == probe.body) {
        probe.opening->commands.push_back(message->wParam);
        // Keeps a command such as the settings dialog from running modally inside the test.
        if (probe.swallowCommands) message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void PumpPending() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// How the right-click reaches the body window.
enum class Click { NonClient, ContextMenu };

// Right-clicks the can, types the keys into the menu (none: closes it), and lets the body
// window handle what the menu sent.
Opening Open(const CBodyDlg& body, std::vector<Key> keys = {}, Click click = Click::NonClient,
             bool swallowCommands = false) {
    Opening opening;
    probe = Probe{body.GetSafeHwnd(), &opening, std::move(keys), false, swallowCommands};
    const DWORD thread = GetCurrentThreadId();
    HHOOK sentHook = SetWindowsHookExA(WH_CALLWNDPROC, WatchMenu, nullptr, thread);
    HHOOK postedHook = SetWindowsHookExA(WH_GETMESSAGE, WatchCommands, nullptr, thread);
    const LPARAM point = MAKELPARAM(200, 150);
    if (click == Click::NonClient)
        SendMessageA(probe.body, WM_NCRBUTTONUP, HTCAPTION, point);
    else
        SendMessageA(probe.body, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(probe.body), point);
    PumpPending();
    UnhookWindowsHookEx(postedHook);
    UnhookWindowsHookEx(sentHook);
    probe = Probe{};
    return opening;
}

std::function<void(CBodyDlg&)> script;
CBodyDlg* running = nullptr;

void CALLBACK RunScript(HWND, UINT, UINT_PTR id, DWORD) {
    // Killed first: the menus' own message loops would dispatch it again.
    KillTimer(nullptr, id);
    script(*running);
    PostMessageA(running->GetSafeHwnd(), WM_COMMAND, IDM_EXIT, 0);
}

// Runs the body window as the program does and plays the steps inside its message loop, with a
// language folder beside the test program, where the body looks for its language files, that
// holds only what the test writes there.
class BodyMenu : public testing::Test {
protected:
    BodyMenu() {
        app.SetRegistryKey(PAILWICK_COMPANY);
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Startup", 0);
        fs::remove_all(languageFolder);
        EmptyTrash();
    }
    ~BodyMenu() override {
        fs::remove_all(languageFolder);
        EmptyTrash();
    }

    void WriteLanguage(const std::string& file, const std::string& content) const {
        fs::create_directories(languageFolder);
        std::ofstream(languageFolder / file, std::ios::binary) << content;
    }

    void Run(std::function<void(CBodyDlg&)> steps) { Run(std::move(steps), SystemPreferences(), SystemDarkModeCalls()); }
    void Run(std::function<void(CBodyDlg&)> steps, const UserPreferences& preferences, const DarkModeCalls& darkMode) {
        CBodyDlg body(app, SharedSystemDrives(), SystemDisplays(), SystemSound(), SystemFileOperation(), preferences, darkMode);
        script = std::move(steps);
        running = &body;
        SetTimer(nullptr, 0, 0, RunScript);
        EXPECT_EQ(body.DoModal(), 0);
        running = nullptr;
    }

    CWinApp app{kAppName};
    Profile profile{kAppName};
    TempFolder folder;
    const fs::path languageFolder = fs::path(RunningProgramFolder()) / "language";
};

// The size submenu's items, as they stand in every outline at the default size.
const std::string kSizeItems =
    "    16 x 16 102\n"
    "    32 x 32 103\n"
    "    48 x 48 104\n"
    "    64 x 64 105\n"
    "    72 x 72 106\n"
    "    96 x 96 107\n"
    "    128 x 128 108 checked\n"
    "    192 x 192 110\n"
    "    256 x 256 118\n";

// The lines of an outline that contain a text.
std::string LinesWith(const std::string& outline, const std::string& text) {
    std::string lines;
    size_t start = 0;
    while (start < outline.size()) {
        const size_t end = outline.find('\n', start);
        const std::string line = outline.substr(start, end - start);
        if (line.find(text) != std::string::npos) lines += line + "\n";
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The English texts as English Windows writes them, each mnemonic inside its word and no two
// alike in one menu, and Open the default item, bold, as a double-click on the can opens.
TEST_F(BodyMenu, HoldsEveryCommandWithTheBuiltInTexts) {
    Run([](CBodyDlg& body) {
        EXPECT_EQ(Open(body).outline,
                  "&Open 112 default\n"
                  "E&xplore 113\n"
                  "&Empty Recycle Bin 111 grayed\n"
                  "-\n"
                  "P&roperties 117\n"
                  "-\n"
                  "&Pailwick\n"
                  "  &Settings... 109\n"
                  "  &Put back 120 grayed\n"
                  "  -\n"
                  "  Si&ze\n" +
                      kSizeItems +
                  "  &Locked position 116\n"
                  "  Trash &information 119\n"
                  "  Play s&ound 114 checked\n"
                  "  -\n"
                  "  &About Pailwick 16\n"
                  "  &Remove from this computer... 121\n"
                  "  E&xit 101\n");
    });
}

TEST_F(BodyMenu, ChecksAndGreyingFollowTheSettingsAndTheBin) {
    const std::string litter = folder.WriteFile("litter.txt");
    // Sound on, the other switches off.
    profile.SetInt("Status", "Size", 100);
    Run([&](CBodyDlg& body) {
        // The commands the menu sends, as the body handles them.
        const auto choose = [&](std::vector<UINT> commands) {
            for (UINT command : commands) SendMessageA(body.GetSafeHwnd(), WM_COMMAND, command, 0);
        };
        const struct {
            const char* what;
            std::function<void()> change;
            std::string checked;  // every checked line, in menu order
            std::string empty;    // the Empty line
        } cases[] = {
            {"no size item for 100, switches on",
             [&] { choose({IDM_LOCKED_POSITION, IDM_TRASH_INFORMATION, IDM_PLAY_SOUND}); },
             "  &Locked position 116 checked\n  Trash &information 119 checked\n",
             "&Empty Recycle Bin 111 grayed\n"},
            {"192 checked, switches off",
             [&] { choose({IDM_SIZE_192, IDM_LOCKED_POSITION, IDM_TRASH_INFORMATION}); },
             "    192 x 192 110 checked\n", "&Empty Recycle Bin 111 grayed\n"},
            {"an item in the bin, sound on",
             [&] { ASSERT_TRUE(TrashFile(litter)); choose({IDM_PLAY_SOUND}); },
             "    192 x 192 110 checked\n  Play s&ound 114 checked\n", "&Empty Recycle Bin 111\n"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.change();
            const std::string outline = Open(body).outline;
            EXPECT_EQ(LinesWith(outline, " checked"), c.checked);
            EXPECT_EQ(LinesWith(outline, "Empty Recycle Bin"), c.empty);
        }
    });
}

// Each item shows its own entry of a file whose entries all differ, so an item that shows a
// neighbour's entry fails here.
TEST_F(BodyMenu, EveryTextComesFromItsOwnEntry) {
    std::string file = "[Language]\nlanguage=Distinct\n[Menu]\n";
    for (int key = 1; key <= 16; ++key) file += (key < 10 ? "00" : "0") + std::to_string(key) + "=m" + std::to_string(key) + "\n";
    WriteLanguage("distinct.lng", file);
    profile.SetString("Status", "Language", "distinct");
    Run([&](CBodyDlg& body) {
        EXPECT_EQ(Open(body).outline,
                  "m1 112 default\n"
                  "m2 113\n"
                  "m3 111 grayed\n"
                  "-\n"
                  "m4 117\n"
                  "-\n"
                  "m5\n"
                  "  m6 109\n"
                  "  m15 120 grayed\n"
                  "  -\n"
                  "  m7\n" +
                      kSizeItems +
                  "  m8\n"
                  "    Distinct 1924 checked\n"
                  "  m10 116\n"
                  "  m11 119\n"
                  "  m12 114 checked\n"
                  "  -\n"
                  "  m13 16\n"
                  "  m16 121\n"
                  "  m14 101\n");
    });
}

TEST_F(BodyMenu, LanguageSubmenuListsTheFilesAndChoosingOneLoadsIt) {
    profile.SetString("Status", "Language", "english");
    Run([&](CBodyDlg& body) {
        EXPECT_EQ(LinesWith(Open(body).outline, "Lan&guage"), "") << "no language folder, no submenu";

        WriteLanguage("en.lng", "[Language]\nlanguage=English\n");
        // Shown by its Name, chosen and kept by its language.
        WriteLanguage("ja.lng", "[Language]\nlanguage=Japanese\nName=Nihongo\n[Menu]\n001=Hiraku(&O)\n");
        // The opening lists the language files anew.
        const std::string outline = Open(body).outline;
        ASSERT_EQ(body.Texts().Languages().size(), 2u);
        const int japanese = body.Texts().Languages()[0].name == L"Japanese" ? 0 : 1;
        const std::string japaneseItem = "    Nihongo " + std::to_string(IDM_LANGUAGE_FIRST + japanese) + "\n";
        const std::string englishItem = "    English " + std::to_string(IDM_LANGUAGE_FIRST + 1 - japanese) + " checked\n";
        // In list order, between the sizes and Locked position.
        EXPECT_NE(outline.find("    256 x 256 118\n  Lan&guage\n" +
                               (japanese == 0 ? japaneseItem + englishItem : englishItem + japaneseItem) +
                               "  &Locked position 116\n"),
                  std::string::npos)
            << outline;

        std::vector<Key> keys{Mnemonic('p'), Mnemonic('g')};
        if (japanese == 1) keys.push_back(kDown);
        keys.push_back(kChoose);
        EXPECT_EQ(Open(body, keys).commands, std::vector<WPARAM>{WPARAM(IDM_LANGUAGE_FIRST + japanese)});
        EXPECT_EQ(body.Settings().language, L"Japanese");
        EXPECT_EQ(body.Texts().Text(LanguageText::MenuOpen), L"Hiraku(&O)");
        const std::string next = Open(body, {}, Click::ContextMenu).outline;
        EXPECT_EQ(next.substr(0, next.find('\n')), "Hiraku(&O) 112 default");
        EXPECT_NE(next.find("    Nihongo " + std::to_string(IDM_LANGUAGE_FIRST + japanese) + " checked\n"),
                  std::string::npos);
    });
}

// An empty entry would give a blank row: the item keeps its built-in text and its command.
TEST_F(BodyMenu, AnEmptyEntryKeepsTheBuiltInTextAndItsCommand) {
    WriteLanguage("blank.lng", "[Language]\nlanguage=Blank\n[Menu]\n006=\n");
    profile.SetString("Status", "Language", "blank");
    Run([](CBodyDlg& body) {
        const Opening opening = Open(body, {Mnemonic('p'), kChoose}, Click::NonClient, true);
        EXPECT_EQ(LinesWith(opening.outline, "109"), "  &Settings... 109\n");
        EXPECT_EQ(opening.commands, std::vector<WPARAM>{IDM_EDIT});
    });
}

// Without a stored "Label" the language gives the label's templates, and a language chosen later
// gives its own; a stored template wins over every language, for an empty bin too.
TEST_F(BodyMenu, TheLabelsTemplateComesFromTheLanguageUnlessOneIsStored) {
    WriteLanguage("ja.lng", "[Language]\nlanguage=Japanese\n[Label]\n001=%F ko, %S\n003=kara\n");
    WriteLanguage("en.lng", "[Language]\nlanguage=English\n");
    profile.SetString("Status", "Language", "Japanese");
    Run([](CBodyDlg& body) {
        EXPECT_EQ(body.Label().BuildText(), L"kara");
        const std::vector<LanguageChoice>& languages = body.Texts().Languages();
        const int english = int(std::find_if(languages.begin(), languages.end(),
                                             [](const LanguageChoice& c) { return c.name == L"English"; }) -
                                languages.begin());
        SendMessageA(body.GetSafeHwnd(), WM_COMMAND, WPARAM(IDM_LANGUAGE_FIRST + english), 0);
        EXPECT_EQ(body.Label().BuildText(), L"The Recycle Bin is empty");
    });
    profile.SetString("ToolTip", "Label", "%S in %F");
    profile.SetString("Status", "Language", "Japanese");
    Run([](CBodyDlg& body) { EXPECT_EQ(body.Label().BuildText(), L"0 bytes in 0"); });
}

// In the dark app mode the menu is asked for dark before it opens, once; a switch of the mode
// announced while the can runs takes effect at the next menu.
TEST_F(BodyMenu, TheDarkAppModeDarkensTheMenuFromTheNextOpeningOn) {
    FixedPreferences preferences;
    preferences.dark = true;
    RecordedDarkMode darkMode;
    Run(
        [&](CBodyDlg& body) {
            EXPECT_TRUE(darkMode.calls.empty()) << "nothing before a menu";
            EXPECT_FALSE(Open(body).outline.empty());
            EXPECT_EQ(darkMode.calls, std::vector<std::string>{"menus dark"});
            Open(body);
            EXPECT_EQ(darkMode.calls.size(), 1u) << "set once";

            preferences.dark = false;
            const wchar_t area[] = L"ImmersiveColorSet";
            SendMessageW(body.GetSafeHwnd(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area));
            EXPECT_EQ(darkMode.calls.size(), 1u) << "the menu that shows next follows, not the change itself";
            Open(body);
            EXPECT_EQ(darkMode.calls, (std::vector<std::string>{"menus dark", "menus light"}));
        },
        preferences, darkMode);
}
