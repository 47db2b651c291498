// The recycle-bin worker: numbered answers, polls skipped where change notices cover the bin, a
// burst of notices asked about once a spacing, an owner that never waits for a question, the real
// trash of Wine, the shell's own folders on every drive and the shell's announcements waking it,
// the safety period it asks in full after, and an answer with the totals asking the shell once.
#include "recyclebin/FixedDrives.h"
#include "recyclebin/FolderWatch.h"
#include "recyclebin/RecycleBinWorker.h"
#include "recyclebin/ShellBinNotices.h"
#include "recyclebin/SystemRecycleBin.h"
#include "recyclebin/UserSid.h"
#include "support/DriveTable.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <sddl.h>
#include <shlobj.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kAnswerMessage = WM_APP + 12;
constexpr UINT kScanMessage = WM_APP + 15;
constexpr UINT kBinMessage = WM_APP + 13;
constexpr UINT kDriveMessage = WM_APP + 14;
constexpr DWORD kPatience = 10000;

// What the scripted questions answer, shared with the test and outliving the worker's thread.
struct Script {
    std::atomic<bool> empty{true};
    std::atomic<int> asked{0};
    std::atomic<int> finished{0};
    std::atomic<bool> released{false};
    // Questions wait while it is reset (up to the patience, so a broken test cannot hang).
    KernelHandle gate{CreateEventA(nullptr, TRUE, TRUE, nullptr)};
    std::vector<std::wstring> places;
    bool complete = false;
    // Each question searches for the recycle folders while it waits at the gate.
    bool scans = false;
};

class ScriptedQuestions : public RecycleBinQuestions {
public:
    explicit ScriptedQuestions(std::shared_ptr<Script> s) : script(std::move(s)) {}
    ~ScriptedQuestions() override { script->released = true; }

    FixedDriveList ListDrives(bool) override { return {FixedDrive{L"C:\\", L""}}; }
    bool IsEmpty(const FixedDriveList&, RecycleFolderState&, const ScanReport& report) override {
        // What the bin holds when the question looks; the wait stands for a slow answer.
        const bool empty = script->empty;
        ++script->asked;
        if (script->scans) report(true);
        WaitForSingleObject(script->gate.get(), kPatience);
        if (script->scans) report(false);
        ++script->finished;
        return empty;
    }
    RecycleBinTotals Totals(const FixedDriveList&) override { return RecycleBinTotals{script->empty ? 0 : 1, 10}; }
    BinPlaces Places(const FixedDriveList&, const RecycleFolderState&) override {
        return BinPlaces{script->places, script->complete};
    }

private:
    std::shared_ptr<Script> script;
};

// A window of the test's own that collects the worker's answers.
class AnswerSink {
public:
    AnswerSink() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "PailwickTestAnswerSink";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~AnswerSink() { DestroyWindow(window); }
    AnswerSink(const AnswerSink&) = delete;
    AnswerSink& operator=(const AnswerSink&) = delete;

    HWND get() const { return window; }

    CRecycleBinWorker* worker = nullptr;
    // Where set, the shell's announcements to this window wake the worker, as the body passes them on.
    const CShellBinNotices* notices = nullptr;
    int announcements = 0;                 // messages the shell's notices came as
    std::vector<unsigned> posted;          // wParam of every message
    std::vector<RecycleBinAnswer> taken;   // what TakeAnswer gave for them
    // "scan 1" and "scan 0" for the scan reports, "answer" for each answer, in the order they came.
    std::vector<std::string> arrived;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* sink = reinterpret_cast<AnswerSink*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (sink && (message == kBinMessage || message == kDriveMessage)) ++sink->announcements;
        if (sink && sink->notices && sink->worker && sink->notices->IsBinChange(message, wParam, lParam)) {
            sink->worker->Announced();
            return 0;
        }
        if (message == kScanMessage && sink) {
            sink->arrived.push_back("scan " + std::to_string(wParam));
            return 0;
        }
        if (message != kAnswerMessage || !sink) return DefWindowProcA(window, message, wParam, lParam);
        sink->arrived.push_back("answer");
        sink->posted.push_back(unsigned(wParam));
        RecycleBinAnswer answer;
        if (sink->worker && sink->worker->TakeAnswer(answer)) sink->taken.push_back(answer);
        return 0;
    }
    HWND window = nullptr;
};

std::wstring Wide(const std::string& path) { return std::wstring(path.begin(), path.end()); }

std::unique_ptr<CRecycleBinWorker> StartWorker(std::shared_ptr<Script> script, AnswerSink& sink) {
    auto worker = std::make_unique<CRecycleBinWorker>(std::make_unique<ScriptedQuestions>(std::move(script)),
                                                      RecycleFolderState{}, sink.get(), kAnswerMessage,
                                                      kScanMessage);
    sink.worker = worker.get();
    return worker;
}

}  // namespace

TEST(RecycleBinQuery, FollowsTheRealTrash) {
    ASSERT_TRUE(EmptyTrash());
    const FixedDriveList fixed = ListFixedDrives(SystemDrives(), false);
    EXPECT_TRUE(IsRecycleBinEmptyByShell(SystemDrives(), fixed));

    TempFolder folder;
    ASSERT_TRUE(TrashFile(folder.WriteFile("thrown away.txt", std::string(1000, 'x'))));
    EXPECT_FALSE(IsRecycleBinEmptyByShell(SystemDrives(), fixed));
    RecycleBinTotals totals = QueryRecycleBinTotals();
    EXPECT_EQ(totals.itemCount, 1);
    EXPECT_EQ(totals.totalBytes, 1000);

    ASSERT_TRUE(EmptyTrash());
    EXPECT_TRUE(IsRecycleBinEmptyByShell(SystemDrives(), fixed));
}

TEST(BinPlaces, WineTrashIsTheFreedesktopTrashOfTheDataFolder) {
    char data[MAX_PATH] = {};
    ASSERT_TRUE(GetEnvironmentVariableA("XDG_DATA_HOME", data, MAX_PATH)) << "run the tests with scripts/test.sh";
    std::wstring expected = L"Z:" + Wide(data) + L"/Trash/info";
    for (wchar_t& c : expected)
        if (c == L'/') c = L'\\';
    const std::vector<std::wstring> folders = WineTrashFolders();
    EXPECT_NE(std::find(folders.begin(), folders.end(), expected), folders.end());
}

TEST(FolderWatch, NoticesNewEntriesAlsoInFoldersThatDidNotExistYet) {
    TempFolder folder;
    // The missing folder's parent is not the other watched folder, so each notice tells of its own.
    const std::string watched = folder / "watched", missing = folder / "bins\\bin";
    for (const std::string& made : {watched, folder / "bins"}) ASSERT_TRUE(CreateDirectoryA(made.c_str(), nullptr));
    CFolderWatch watch;
    watch.Watch({Wide(watched), Wide(missing)});
    ASSERT_TRUE(watch.WatchesAll());
    ASSERT_EQ(watch.Handles().size(), 2u);
    for (HANDLE h : watch.Handles()) EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_TIMEOUT) << "nothing happened yet";

    folder.WriteFile("watched\\one.txt");
    EXPECT_EQ(WaitForSingleObject(watch.Handles()[0], kPatience), WAIT_OBJECT_0) << "a file in the watched folder";
    EXPECT_FALSE(watch.Rearm(0)) << "an existing folder's watch goes on";

    EXPECT_EQ(WaitForSingleObject(watch.Handles()[1], 0), WAIT_TIMEOUT) << "nothing happened beside the missing folder yet";
    ASSERT_TRUE(CreateDirectoryA(missing.c_str(), nullptr));
    EXPECT_EQ(WaitForSingleObject(watch.Handles()[1], kPatience), WAIT_OBJECT_0) << "the missing folder appeared";
    EXPECT_TRUE(watch.Rearm(1)) << "a parent's notice asks for the folder itself to be watched";

    watch.Watch({Wide(missing)});
    folder.WriteFile("bins\\bin\\two.txt");
    EXPECT_EQ(WaitForSingleObject(watch.Handles()[0], kPatience), WAIT_OBJECT_0) << "now watched itself";

    watch.Watch({L"Q:\\no\\such\\drive"});
    EXPECT_FALSE(watch.WatchesAll());
}

TEST(RecycleBinWorker, AnswersAreNumberedSoAStaleOneIsKnownAndPollsInFlightCoalesce) {
    auto script = std::make_shared<Script>();
    // One question through the gate at a time, so the window takes each answer before the next
    // comes (the worker keeps only the newest).
    script->gate.reset(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    AnswerSink sink;
    auto worker = StartWorker(script, sink);
    ASSERT_TRUE(worker->Running());
    ASSERT_TRUE(WaitUntil([&] { return script->asked == 1; })) << "the first question starts at once";

    // Asked while the first question runs, as Empty RecycleBin does.
    const unsigned fresh = worker->LookNow();
    script->empty = false;
    for (int i = 0; i < 3; ++i) worker->Poll();
    SetEvent(script->gate.get());
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; }));
    SetEvent(script->gate.get());
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 2; }));
    EXPECT_LT(sink.taken[0].number, fresh) << "begun before the request: stale";
    EXPECT_TRUE(sink.taken[0].empty);
    EXPECT_EQ(sink.taken[1].number, fresh);
    EXPECT_FALSE(sink.taken[1].empty);
    EXPECT_EQ(sink.posted, (std::vector<unsigned>{sink.taken[0].number, fresh}));
    EXPECT_EQ(script->asked, 2) << "the request and the polls meanwhile make one question";
    EXPECT_FALSE(sink.taken[1].hasTotals);

    worker->WantTotals();
    SetEvent(script->gate.get());
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 3; }));
    EXPECT_TRUE(sink.taken[2].hasTotals);
    EXPECT_EQ(sink.taken[2].totals.itemCount, 1);
}

TEST(RecycleBinWorker, ASearchOnTheWayIsReportedWhileItRunsAndBeforeItsAnswer) {
    auto script = std::make_shared<Script>();
    script->scans = true;
    ResetEvent(script->gate.get());
    AnswerSink sink;
    auto worker = StartWorker(script, sink);
    // The window hears of the search while the question is still held inside it.
    ASSERT_TRUE(WaitUntil([&] { return !sink.arrived.empty(); }));
    EXPECT_EQ(sink.arrived, std::vector<std::string>{"scan 1"});
    EXPECT_EQ(script->finished, 0);

    SetEvent(script->gate.get());
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; }));
    EXPECT_EQ(sink.arrived, (std::vector<std::string>{"scan 1", "scan 0", "answer"}));
}

TEST(RecycleBinWorker, PollsAskUnlessNoticesCoverTheBinAndANoticeAsksAtOnce) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string watched;  // relative to the folder; created by the change when missing
        bool complete;
        bool pollsAsk;
    } cases[] = {
        {"notices cover an existing folder", "", true, false},
        {"notices cover a folder made later", "later", true, false},
        {"some place of the bin unwatched", "", false, true},
    };
    for (const auto& c : cases) {
        auto script = std::make_shared<Script>();
        const std::string watched = c.watched.empty() ? folder.path() : folder / c.watched;
        script->places = {Wide(watched)};
        script->complete = c.complete;
        AnswerSink sink;
        auto worker = StartWorker(script, sink);
        ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; })) << c.name;

        worker->Poll();
        if (c.pollsAsk) {
            EXPECT_TRUE(WaitUntil([&] { return script->asked == 2; })) << c.name;
        } else {
            // Nothing to wait for: give a skipped poll every chance to show up as a question.
            PumpMessages(500);
            EXPECT_EQ(script->asked, 1) << c.name << ": a poll without a notice is skipped";
        }
        const int before = script->asked;
        script->empty = false;
        if (!c.watched.empty()) CreateDirectoryA(watched.c_str(), nullptr);
        folder.WriteFile((c.watched.empty() ? "" : c.watched + "\\") + "item" + std::to_string(before) + ".txt");
        EXPECT_TRUE(WaitUntil([&] { return !sink.taken.empty() && !sink.taken.back().empty; }))
            << c.name << ": the notice brings a question without a poll";
    }
}

TEST(RecycleBinWorker, ABurstOfNoticesIsAskedAboutOnceAtOnceAndOnceAfterTheSpacing) {
    constexpr DWORD kSpacing = 2000;
    TempFolder folder;
    auto script = std::make_shared<Script>();
    script->places = {Wide(folder.path())};
    script->complete = true;
    AnswerSink sink;
    auto worker = StartWorker(script, sink);
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; }));
    // A quiet spell longer than the spacing: the burst's first change is asked about at once.
    PumpMessages(kSpacing + 200);

    script->empty = false;
    folder.WriteFile("item0.txt");
    EXPECT_TRUE(WaitUntil([&] { return script->asked == 2; }, kSpacing * 3 / 4)) << "the first notice asks at once";
    // The rest of the burst, in well under the spacing.
    for (int i = 1; i < 5; ++i) {
        PumpMessages(100);
        folder.WriteFile("item" + std::to_string(i) + ".txt");
    }
    PumpMessages(kSpacing + 1000);
    EXPECT_EQ(script->asked, 3) << "the notices after the first make one question, once the spacing is over";
    EXPECT_FALSE(sink.taken.back().empty);
}

TEST(RecycleBinWorker, TheOwnerNeverWaitsForAQuestionInFlight) {
    auto script = std::make_shared<Script>();
    ResetEvent(script->gate.get());
    AnswerSink sink;
    auto worker = StartWorker(script, sink);
    ASSERT_TRUE(WaitUntil([&] { return script->asked == 1; }));

    worker.reset();
    sink.worker = nullptr;
    EXPECT_EQ(script->finished, 0) << "the owner went while its question still ran";
    EXPECT_FALSE(script->released) << "the thread still holds what it asks with";

    SetEvent(script->gate.get());
    EXPECT_TRUE(WaitUntil([&] { return script->released.load(); })) << "the thread lets go once its question ends";
    PumpMessages(0);
    EXPECT_TRUE(sink.posted.empty()) << "no answer after the owner has gone";
}

TEST(RecycleBinWorker, WakesOnTheRealTrashWithoutAPoll) {
    ASSERT_TRUE(EmptyTrash());
    const std::shared_ptr<const DriveSystem> drives(&SystemDrives(), [](const DriveSystem*) {});
    AnswerSink sink;
    CRecycleBinWorker worker(std::make_unique<CSystemRecycleBin>(drives), RecycleFolderState{}, sink.get(),
                             kAnswerMessage, kScanMessage);
    sink.worker = &worker;
    ASSERT_TRUE(WaitUntil([&] { return !sink.taken.empty(); }));
    EXPECT_TRUE(sink.taken.back().empty);

    TempFolder folder;
    ASSERT_TRUE(TrashFile(folder.WriteFile("thrown away.txt")));
    EXPECT_TRUE(WaitUntil([&] { return !sink.taken.back().empty; })) << "Wine's trash gives notice";
    ASSERT_TRUE(EmptyTrash());
    EXPECT_TRUE(WaitUntil([&] { return sink.taken.back().empty; })) << "and again when emptied";

    // The questions read the trash too; were that to give notice, the worker would never rest.
    PumpMessages(300);
    const size_t settled = sink.taken.size();
    PumpMessages(1000);
    EXPECT_EQ(sink.taken.size(), settled) << "an idle bin brings no questions";
}

namespace {

// The user's SID found by the user's name: another way to it than the process token.
std::wstring SidOfUserName() {
    wchar_t name[256] = {};
    DWORD length = 256;
    if (!GetUserNameW(name, &length)) return std::wstring();
    BYTE sid[SECURITY_MAX_SID_SIZE] = {};
    DWORD sidSize = sizeof sid;
    wchar_t domain[256] = {};
    DWORD domainLength = 256;
    SID_NAME_USE use;
    if (!LookupAccountNameW(nullptr, name, sid, &sidSize, domain, &domainLength, &use)) return std::wstring();
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) return std::wstring();
    std::wstring result(text);
    LocalFree(text);
    return result;
}

// The handles this process holds, from the system's list of every process's handles (Wine
// answers GetProcessHandleCount with 0).
DWORD OpenHandles() {
    struct Entry {
        ULONG ownerPid;
        BYTE objectType;
        BYTE flags;
        USHORT value;
        void* object;
        ULONG access;
    };
    using Query = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    constexpr ULONG kSystemHandleInformation = 16;
    std::vector<BYTE> buffer(1 << 16);
    ULONG needed = 0;
    LONG status;
    while ((status = query(kSystemHandleInformation, buffer.data(), ULONG(buffer.size()), &needed)) ==
           LONG(0xC0000004))  // too small
        buffer.resize(buffer.size() * 2);
    if (status != 0) return 0;
    const ULONG count = *reinterpret_cast<const ULONG*>(buffer.data());
    const auto* entries = reinterpret_cast<const Entry*>(buffer.data() + sizeof(void*));
    DWORD own = 0;
    for (ULONG i = 0; i < count; ++i)
        if (entries[i].ownerPid == GetCurrentProcessId()) ++own;
    return own;
}

}  // namespace

TEST(ShellBinPlaces, TheShellsOwnFoldersOfTheUserOnEveryFixedDrive) {
    const DriveTable drives({{L"C:\\", DRIVE_FIXED}, {L"D:\\", DRIVE_FIXED}}, "Q:\\disk");
    const FixedDriveList typed{{L"C:\\", L"NTFS"}, {L"D:\\", L"FAT32"}, {L"E:\\", L""}};
    const struct {
        const char* name;
        FixedDriveList fixed;
        std::wstring sid;
        BinLayout layout;
        std::vector<std::wstring> folders;
    } cases[] = {
        {"from Vista on, $Recycle.Bin on every drive",
         ListFixedDrives(drives, false),
         L"S-1-5-21-7",
         BinLayout::Vista,
         {L"Q:\\disk\\C\\$Recycle.Bin\\S-1-5-21-7", L"Q:\\disk\\D\\$Recycle.Bin\\S-1-5-21-7"}},
        {"before, RECYCLER on NTFS, Recycled elsewhere, both where the file system is not known",
         typed,
         L"S-1-5-21-7",
         BinLayout::Legacy,
         {L"Q:\\disk\\C\\RECYCLER\\S-1-5-21-7", L"Q:\\disk\\D\\Recycled", L"Q:\\disk\\E\\RECYCLER\\S-1-5-21-7",
          L"Q:\\disk\\E\\Recycled"}},
        {"no SID, no folders of the user's", ListFixedDrives(drives, false), L"", BinLayout::Vista, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ShellBinFolders(drives, c.fixed, c.sid, c.layout), c.folders) << c.name;

    const std::vector<std::wstring> shellBin{L"C:\\$Recycle.Bin\\S-1", L"D:\\$Recycle.Bin\\S-1"};
    RecycleFolderState folderWay;
    folderWay.askShell = false;
    folderWay.recycleFolders.AddTail(L"C:\\RECYCLER\\S-1");
    const struct {
        const char* name;
        const RecycleFolderState& folders;
        std::vector<std::wstring> shellBin;
        size_t watched;
        bool complete;
    } ways[] = {
        {"shell way on Windows, the shell's folders watched", RecycleFolderState{}, shellBin, 2, true},
        {"shell way without a SID", RecycleFolderState{}, {}, 0, false},
        {"the folder way watches its own list", folderWay, shellBin, 1, true},
        {"a folder listed twice is watched once", RecycleFolderState{}, {shellBin[0], L"c:\\$recycle.bin\\s-1"}, 1, true},
    };
    for (const auto& w : ways) {
        const BinPlaces places = FindBinPlaces(w.folders, 1 + (w.folders.askShell ? 1 : 0), {}, w.shellBin);
        EXPECT_EQ(places.folders.size(), w.watched) << w.name;
        EXPECT_EQ(places.complete, w.complete) << w.name;
    }
    EXPECT_EQ(CurrentUserSid(), SidOfUserName()) << "the process token's user";
}

TEST(RecycleBinWorker, WakesOnTheShellsOwnFoldersOfDrivesThatComeAndGo) {
    const std::wstring wideSid = SidOfUserName();
    ASSERT_FALSE(wideSid.empty());
    const std::string sid(wideSid.begin(), wideSid.end());
    TempFolder disk;
    // The folders standing for X:\$Recycle.Bin\<SID>: C's and E's there from the start, D's not yet.
    const auto bin = [&](char drive) { return disk / (std::string(1, drive) + "\\$Recycle.Bin\\" + sid); };
    std::filesystem::create_directories(bin('C'));
    std::filesystem::create_directories(bin('E'));
    ASSERT_TRUE(CreateDirectoryA((disk / "D").c_str(), nullptr));
    const FakeDrive c{L"C:\\", DRIVE_FIXED}, d{L"D:\\", DRIVE_FIXED}, e{L"E:\\", DRIVE_FIXED};
    auto drives = std::make_shared<DriveTable>(std::vector<FakeDrive>{c, d}, disk.path());

    AnswerSink sink;
    CRecycleBinWorker worker(std::make_unique<CSystemRecycleBin>(drives), RecycleFolderState{}, sink.get(),
                             kAnswerMessage, kScanMessage);
    sink.worker = &worker;
    ASSERT_TRUE(WaitUntil([&] { return !sink.posted.empty(); }));
    // Each change must bring an answer of its own, with no poll at all; the pause lets any
    // answer on its way arrive first.
    const auto wakes = [&](const std::function<void()>& change, DWORD patience) {
        PumpMessages(300);
        const size_t before = sink.posted.size();
        change();
        return WaitUntil([&] { return sink.posted.size() > before; }, patience);
    };
    const auto file = [&](char drive, const char* name) { return [&, drive, name] { disk.WriteFile(std::string(1, drive) + "\\$Recycle.Bin\\" + sid + "\\" + name); }; };
    const auto folder = [&](const std::string& path) { return [path] { CreateDirectoryA(path.c_str(), nullptr); }; };

    EXPECT_TRUE(wakes(file('C', "$RC1.txt"), kPatience)) << "an item in C's bin";
    EXPECT_TRUE(wakes(folder(disk / "D\\$Recycle.Bin"), kPatience)) << "D's bin folder made while the worker runs";
    EXPECT_TRUE(wakes(folder(bin('D')), kPatience)) << "and the user's folder in it";
    EXPECT_TRUE(wakes(file('D', "$RD1.txt"), kPatience)) << "an item in D's bin, which did not exist at the start";

    PumpMessages(300);
    const DWORD handles = OpenHandles();
    ASSERT_GT(handles, 0u) << "the process counts its handles";
    EXPECT_TRUE(wakes([&] {
        drives->SetDrives({c, d, e});
        worker.DrivesChanged();  // what the body does at WM_DEVICECHANGE
    }, kPatience)) << "E came";
    EXPECT_TRUE(wakes(file('E', "$RE1.txt"), kPatience)) << "an item in E's bin";
    EXPECT_EQ(OpenHandles(), handles + 1) << "one watch more, for E";

    EXPECT_TRUE(wakes([&] {
        drives->SetDrives({c, e});
        worker.DrivesChanged();
    }, kPatience)) << "D went";
    PumpMessages(300);
    EXPECT_EQ(OpenHandles(), handles) << "D's watch closed";
    EXPECT_FALSE(wakes(file('D', "$RD2.txt"), 1000)) << "D's bin no longer watched";
    EXPECT_TRUE(wakes(file('C', "$RC2.txt"), kPatience)) << "C's still is";
}

TEST(RecycleBinWorker, TheShellsAnnouncementsWakeItWithNoPollAtAll) {
    ASSERT_TRUE(EmptyTrash());
    TempFolder folder;
    ASSERT_TRUE(TrashFile(folder.WriteFile("announced.txt")));
    // No place to watch: only the shell's announcement can bring a second question.
    auto script = std::make_shared<Script>();
    AnswerSink sink;
    auto worker = StartWorker(script, sink);
    ASSERT_TRUE(WaitUntil([&] { return script->asked == 1; }));
    CShellBinNotices notices;
    notices.Register(sink.get(), kBinMessage, kDriveMessage, {L"C:\\"});
    sink.notices = &notices;

    PumpMessages(300);
    EXPECT_EQ(script->asked, 1) << "nothing announced yet";

    // Wine announces the emptying it does in this process; the thread that empties waits until
    // the window has taken each announcement.
    ASSERT_EQ(SHEmptyRecycleBinA(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND), S_OK);
    EXPECT_TRUE(WaitUntil([&] { return script->asked >= 2; })) << "the emptying announced wakes the worker";

    // Deregistered, the window hears no more: the shell would otherwise go on sending to a
    // window that may be gone, and wait for it each time.
    notices.Deregister();
    const int heard = sink.announcements;
    ASSERT_TRUE(TrashFile(folder.WriteFile("unheard.txt")));
    ASSERT_EQ(SHEmptyRecycleBinA(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND), S_OK);
    PumpMessages(300);
    EXPECT_EQ(sink.announcements, heard) << "an announcement still came";
}

// While the label shows, every answer carries the totals; following them asks nothing by itself.
TEST(RecycleBinWorker, FollowedTotalsComeWithEveryAnswerWithoutMoreQuestions) {
    auto script = std::make_shared<Script>();
    AnswerSink sink;
    auto worker = StartWorker(script, sink);
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; }));
    EXPECT_FALSE(sink.taken[0].hasTotals);

    worker->FollowTotals(true);
    PumpMessages(300);
    EXPECT_EQ(script->asked, 1) << "following the totals asked the bin";
    script->empty = false;
    for (size_t answers = 2; answers <= 3; ++answers) {
        worker->LookNow();
        ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == answers; }));
        EXPECT_TRUE(sink.taken.back().hasTotals) << "answer " << answers;
        EXPECT_EQ(sink.taken.back().totals.itemCount, 1);
    }

    worker->FollowTotals(false);
    worker->LookNow();
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 4; }));
    EXPECT_FALSE(sink.taken.back().hasTotals);
}

// Where the shell decides, an answer with the totals asks each fixed drive once for both: under
// Wine every call reads the whole bin and keeps memory for good.
TEST(RecycleBinWorker, AnAnswerWithTotalsAsksTheShellOncePerDrive) {
    auto drives = std::make_shared<DriveTable>(std::vector<FakeDrive>{
        {L"C:\\", DRIVE_FIXED, 3, 100}, {L"D:\\", DRIVE_FIXED, 0, 0}, {L"N:\\", DRIVE_REMOTE, 5, 50}});
    AnswerSink sink;
    CRecycleBinWorker worker(std::make_unique<CSystemRecycleBin>(drives), RecycleFolderState{}, sink.get(),
                             kAnswerMessage, kScanMessage);
    sink.worker = &worker;
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; }));
    EXPECT_FALSE(sink.taken[0].empty);
    PumpMessages(300);
    drives->asked.clear();

    worker.WantTotals();
    ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 2; }));
    const RecycleBinAnswer& answer = sink.taken.back();
    EXPECT_TRUE(answer.hasTotals);
    EXPECT_FALSE(answer.empty);
    EXPECT_EQ(answer.totals.itemCount, 3);
    EXPECT_EQ(answer.totals.totalBytes, 100);
    EXPECT_EQ(drives->asked, (std::vector<std::wstring>{L"C:\\", L"D:\\"}));
}

// Totals asked for again while the last ones hold are that answer again; a notice, the end of the
// spacing or a place left unwatched bring a fresh question.
TEST(RecycleBinWorker, TotalsAskedAgainSoonAfterAreTheLastOnesWhileNothingChanged) {
    constexpr DWORD kSpacing = CRecycleBinWorker::kNoticeSpacingMilliseconds;
    for (const bool complete : {true, false}) {
        TempFolder folder;
        auto script = std::make_shared<Script>();
        script->places = {Wide(folder.path())};
        script->complete = complete;
        script->empty = false;
        AnswerSink sink;
        auto worker = StartWorker(script, sink);
        ASSERT_TRUE(WaitUntil([&] { return sink.taken.size() == 1; }));
        PumpMessages(kSpacing + 200);
        // What each asking of the totals costs in questions.
        const auto questionsFor = [&](const char* step) {
            const int before = script->asked;
            const size_t answers = sink.taken.size();
            worker->WantTotals();
            EXPECT_TRUE(WaitUntil([&] { return sink.taken.size() > answers; })) << step;
            EXPECT_TRUE(sink.taken.back().hasTotals) << step;
            EXPECT_EQ(sink.taken.back().totals.itemCount, 1) << step;
            return script->asked - before;
        };
        EXPECT_EQ(questionsFor("the first"), 1);
        EXPECT_EQ(questionsFor("again at once"), complete ? 0 : 1) << "complete: " << complete;
        // Within the spacing the notice alone would wait; the totals do not.
        folder.WriteFile("item.txt");
        PumpMessages(200);
        EXPECT_EQ(questionsFor("after a notice"), 1);
        PumpMessages(kSpacing + 200);
        EXPECT_EQ(questionsFor("once the spacing is over"), 1);
    }
}
