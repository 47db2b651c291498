// The recycle-bin worker: numbered answers, polls skipped where change notices cover the bin, an
// owner that never waits for a question, and the real trash of Wine waking it.
#include "recyclebin/FixedDrives.h"
#include "recyclebin/FolderWatch.h"
#include "recyclebin/RecycleBinWorker.h"
#include "recyclebin/SystemRecycleBin.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr UINT kAnswerMessage = WM_APP + 12;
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
};

class ScriptedQuestions : public RecycleBinQuestions {
public:
    explicit ScriptedQuestions(std::shared_ptr<Script> s) : script(std::move(s)) {}
    ~ScriptedQuestions() override { script->released = true; }

    FixedDriveList ListDrives(bool) override { return {FixedDrive{"C:\\", ""}}; }
    bool IsEmpty(const FixedDriveList&, RecycleFolderState&) override {
        // What the bin holds when the question looks; the wait stands for a slow answer.
        const bool empty = script->empty;
        ++script->asked;
        WaitForSingleObject(script->gate.get(), kPatience);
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
    std::vector<unsigned> posted;          // wParam of every message
    std::vector<RecycleBinAnswer> taken;   // what TakeAnswer gave for them

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* sink = reinterpret_cast<AnswerSink*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message != kAnswerMessage || !sink) return DefWindowProcA(window, message, wParam, lParam);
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
                                                      RecycleFolderState{}, sink.get(), kAnswerMessage);
    sink.worker = worker.get();
    return worker;
}

}  // namespace

TEST(FixedDriveCache, WalksOnlyWhenToldOrAfterTheSafetyPeriod) {
    int walks = 0;
    const CFixedDriveCache::Walk walk = [&](bool withFileSystems) {
        ++walks;
        return FixedDriveList{FixedDrive{"C:\\", withFileSystems ? "NTFS" : ""}};
    };
    CFixedDriveCache cache;
    const DWORD start = 1000, period = CFixedDriveCache::kSafetyRefreshMilliseconds;
    const struct {
        const char* step;
        bool invalidate;
        bool withFileSystems;
        DWORD now;
        int walks;
        const char* fileSystem;  // of the list handed back
    } steps[] = {
        {"first question", false, false, start, 1, ""},
        {"the next poll", false, false, start + 2000, 1, ""},
        {"a drive came", true, false, start + 4000, 2, ""},
        {"the folder way needs file systems", false, true, start + 6000, 3, "NTFS"},
        {"the shell way takes the list with them", false, false, start + 8000, 3, "NTFS"},
        {"the safety period is over", false, false, start + 6000 + period, 4, ""},
    };
    for (const auto& s : steps) {
        if (s.invalidate) cache.Invalidate();
        const FixedDriveList& list = cache.Drives(walk, s.withFileSystems, s.now);
        EXPECT_EQ(walks, s.walks) << s.step;
        ASSERT_EQ(list.size(), 1u) << s.step;
        EXPECT_EQ(list[0].fileSystem, s.fileSystem) << s.step;
    }
}

TEST(BinPlaces, CompleteOnlyWhereNoticesSeeEveryPlaceOfTheBin) {
    RecycleFolderState folderWay;
    folderWay.useShellQuery = false;
    folderWay.recycleFolders.AddTail("C:\\RECYCLER\\S-1");
    folderWay.recycleFolders.AddTail("D:\\Recycled");
    RecycleFolderState withEmptyEntry = folderWay;
    withEmptyEntry.recycleFolders.AddTail("");
    RecycleFolderState shellWay = folderWay;
    shellWay.useShellQuery = true;
    const std::vector<std::wstring> wine{L"Z:\\home\\u\\.local\\share\\Trash\\files", L"Z:\\home\\u\\.local\\share\\Trash\\info"};

    const struct {
        const char* name;
        const RecycleFolderState& folders;
        int fixedDrives;
        std::vector<std::wstring> wineTrash;
        size_t watched;
        bool complete;
    } cases[] = {
        {"folder way, one folder per drive", folderWay, 2, {}, 2, true},
        {"folder way, a drive without a folder", folderWay, 3, {}, 2, false},
        {"folder way, an empty entry", withEmptyEntry, 3, {}, 2, false},
        {"shell way on Windows", shellWay, 2, {}, 0, false},
        {"shell way under Wine", shellWay, 2, wine, 2, true},
        {"folder way under Wine", folderWay, 3, wine, 4, true},
    };
    for (const auto& c : cases) {
        const BinPlaces places = FindBinPlaces(c.folders, c.fixedDrives, c.wineTrash);
        EXPECT_EQ(places.folders.size(), c.watched) << c.name;
        EXPECT_EQ(places.complete, c.complete) << c.name;
    }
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
                             kAnswerMessage);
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
