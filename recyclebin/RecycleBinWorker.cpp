// The one thread that asks the recycle bin, so that the window asking never waits for the shell.
#include "RecycleBinWorker.h"

#include "FolderWatch.h"
#include "SafetyPeriod.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"

#include <mutex>

struct CRecycleBinWorker::Shared {
    // The worker's thread alone touches these after the start.
    std::unique_ptr<RecycleBinQuestions> questions;
    HWND window = nullptr;
    UINT answerMessage = 0;
    UINT scanMessage = 0;
    KernelHandle stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Set from the start, for the first question.
    KernelHandle wake{CreateEventW(nullptr, FALSE, TRUE, nullptr)};

    // Requests from the window and the answer back, under the lock.
    std::mutex lock;
    unsigned requested = 0;
    bool pollPending = false;
    bool lookPending = true;  // the first question runs at once
    bool totalsWanted = false;
    // While the totals are on show: every answer carries them, without asking more often.
    bool totalsFollowed = false;
    bool drivesChanged = false;
    bool foldersChanged = false;
    RecycleFolderState folders;
    bool hasAnswer = false;
    RecycleBinAnswer answer;
};

namespace {

using Shared = CRecycleBinWorker::Shared;

// Everything the thread keeps between questions; none of it is shared.
class WorkerLoop {
public:
    explicit WorkerLoop(std::shared_ptr<Shared> s) : shared(std::move(s)) {
        std::lock_guard<std::mutex> hold(shared->lock);
        folders = shared->folders;
    }

    void Run() {
        for (;;) {
            if (watchesDue) WatchPlaces();
            const bool covered = places.complete && watch.WatchesAll() && !tooManyWatches;
            const DWORD result = Wait(covered);
            if (result == WAIT_OBJECT_0) return;
            if (result >= WAIT_OBJECT_0 + kFirstWatch && result < WAIT_OBJECT_0 + kFirstWatch + watched) {
                noticed = true;
                totalsHold = false;
                if (watch.Rearm(result - WAIT_OBJECT_0 - kFirstWatch)) watchesDue = true;
            } else if (result == WAIT_FAILED) {
                TraceFailure("WaitForMultipleObjects");
                totalsHold = false;
                watch.Watch({});
                places = BinPlaces();
            }
            const Request request = TakeRequest();
            AskFacts facts;
            facts.timedOut = result == WAIT_TIMEOUT;
            facts.noticed = noticed;
            facts.covered = covered;
            facts.lookAsked = request.looked;
            facts.pollAsked = request.polled;
            facts.totalsAsked = request.totalsAsked;
            facts.withTotals = request.withTotals;
            facts.totalsKept = totalsHold && NoNoticeWaits();
            facts.sinceLastQuestion = GetTickCount() - lastQuestion;
            facts.safetyPeriod = safety.Milliseconds();
            const AskDecision decision = DecideAsk(facts);
            if (decision.watchAnew) watchesDue = true;
            if (decision.choice == AskChoice::Nothing) continue;
            if (decision.choice == AskChoice::RepeatKeptAnswer) {
                if (!RepeatKeptAnswer(request)) return;
                continue;
            }
            // Watches first: a change made while the question runs then wakes the next one.
            if (watchesDue) WatchPlaces();
            noticed = false;
            if (!Answer(request, decision.choice == AskChoice::AskForSafety)) return;
        }
    }

private:
    static constexpr DWORD kFirstWatch = 2;

    struct Request {
        // A look was asked for (a change the window knows of, an announcement), or a poll.
        bool looked = false;
        bool polled = false;
        bool withTotals = false;
        // The totals were asked for and are not answered yet (the label is about to show).
        bool totalsAsked = false;
        unsigned number = 0;
    };

    const FixedDriveList& Drives() {
        const auto walk = [this](bool withFileSystems) { return shared->questions->ListDrives(withFileSystems); };
        return drives.Drives(walk, !folders.askShell, GetTickCount());
    }

    void WatchPlaces() {
        places = shared->questions->Places(Drives(), folders);
        watch.Watch(places.folders);
        watchesDue = false;
    }

    // No notice waits that the wait has not taken yet.
    bool NoNoticeWaits() const {
        std::vector<HANDLE> notices = watch.Handles();
        return notices.empty() || WaitForMultipleObjects(DWORD(notices.size()), notices.data(), FALSE, 0) == WAIT_TIMEOUT;
    }

    DWORD Wait(bool covered) {
        std::vector<HANDLE> handles{shared->stop.get(), shared->wake.get()};
        std::vector<HANDLE> notices = watch.Handles();
        tooManyWatches = notices.size() > MAXIMUM_WAIT_OBJECTS - kFirstWatch;
        if (tooManyWatches) notices.resize(MAXIMUM_WAIT_OBJECTS - kFirstWatch);
        handles.insert(handles.end(), notices.begin(), notices.end());
        watched = DWORD(notices.size());
        const DWORD timeout = AskWaitMilliseconds(covered, noticed, GetTickCount() - lastQuestion, safety.Milliseconds());
        return WaitForMultipleObjects(DWORD(handles.size()), handles.data(), FALSE, timeout);
    }

    Request TakeRequest() {
        std::lock_guard<std::mutex> hold(shared->lock);
        Request request;
        request.looked = shared->lookPending;
        request.polled = shared->pollPending;
        shared->lookPending = shared->pollPending = false;
        // New watches have proved nothing yet.
        if (shared->foldersChanged) {
            folders = shared->folders;
            shared->foldersChanged = false;
            watchesDue = true;
            safety.Restart();
        }
        if (shared->drivesChanged) {
            drives.Invalidate();
            shared->drivesChanged = false;
            watchesDue = true;
            safety.Restart();
        }
        request.withTotals = shared->totalsWanted || shared->totalsFollowed;
        request.totalsAsked = shared->totalsWanted;
        request.number = shared->requested;
        return request;
    }

    // Asks, stores the answer and tells the window; false when the owner has gone meanwhile.
    bool Answer(const Request& request, bool forSafety) {
        RecycleBinAnswer answer;
        answer.number = request.number;
        const FixedDriveList& fixed = Drives();
        const bool wasShell = folders.askShell;
        const int listed = folders.recycleFolders.GetCount();
        const auto report = [window = shared->window, message = shared->scanMessage](bool scanning) {
            if (!PostMessageW(window, message, scanning ? 1 : 0, 0)) TraceFailure("PostMessageW");
        };
        answer.hasTotals = request.withTotals;
        answer.empty = request.withTotals
                           ? shared->questions->IsEmptyWithTotals(fixed, folders, report, answer.totals)
                           : shared->questions->IsEmpty(fixed, folders, report);
        answer.folders = folders;
        lastQuestion = GetTickCount();
        if (forSafety && answered) safety.SafetyAnswered(answer.empty != lastEmpty);
        answered = true;
        lastEmpty = answer.empty;
        if (folders.askShell != wasShell || folders.recycleFolders.GetCount() != listed) watchesDue = true;
        totalsHold = request.withTotals;
        lastAnswer = answer;
        return Post(request, answer);
    }

    // The last answer again, under the number asked for now: its totals still hold.
    bool RepeatKeptAnswer(const Request& request) {
        RecycleBinAnswer answer = lastAnswer;
        answer.number = request.number;
        return Post(request, answer);
    }

    // False when the owner has gone meanwhile.
    bool Post(const Request& request, const RecycleBinAnswer& answer) {
        if (WaitForSingleObject(shared->stop.get(), 0) == WAIT_OBJECT_0) return false;
        {
            std::lock_guard<std::mutex> hold(shared->lock);
            if (request.withTotals) shared->totalsWanted = false;
            shared->answer = answer;
            shared->hasAnswer = true;
        }
        if (!PostMessageW(shared->window, shared->answerMessage, request.number, 0)) TraceFailure("PostMessageW");
        return true;
    }

    std::shared_ptr<Shared> shared;
    RecycleFolderState folders;
    CFixedDriveCache drives;
    CFolderWatch watch;
    BinPlaces places;
    bool watchesDue = true;
    bool tooManyWatches = false;
    bool noticed = false;
    DWORD watched = 0;
    CSafetyPeriod safety;
    DWORD lastQuestion = GetTickCount() - CSafetyPeriod::kFirstMilliseconds;
    bool answered = false;
    bool lastEmpty = true;
    RecycleBinAnswer lastAnswer;
    // The last answer carried the totals and no notice has come since.
    bool totalsHold = false;
};

DWORD WINAPI WorkerThread(void* parameter) {
    std::unique_ptr<std::shared_ptr<Shared>> shared(static_cast<std::shared_ptr<Shared>*>(parameter));
    WorkerLoop(*shared).Run();
    return 0;
}

}  // namespace

CRecycleBinWorker::CRecycleBinWorker(std::unique_ptr<RecycleBinQuestions> questions, RecycleFolderState folders,
                                     HWND window, UINT answerMessage, UINT scanMessage)
    : shared(std::make_shared<Shared>()) {
    shared->questions = std::move(questions);
    shared->folders = std::move(folders);
    shared->window = window;
    shared->answerMessage = answerMessage;
    shared->scanMessage = scanMessage;
    // Without its thread the can keeps the picture it started with.
    if (!shared->stop || !shared->wake) {
        TraceFailure("CreateEventW");
        return;
    }
    // The thread holds its own reference, so everything it reads outlives this object, and the
    // application need not wait for it at exit: a question in flight ends with the process.
    auto reference = std::make_unique<std::shared_ptr<Shared>>(shared);
    started = BeginBackgroundThread(WorkerThread, reference.get(), THREAD_PRIORITY_BELOW_NORMAL);
    if (started)
        reference.release();
    else
        TraceFailure("CreateThread");
}

CRecycleBinWorker::~CRecycleBinWorker() { SetEvent(shared->stop.get()); }

void CRecycleBinWorker::Poll() {
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->pollPending = true;
    }
    SetEvent(shared->wake.get());
}

void CRecycleBinWorker::Announced() {
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->lookPending = true;
    }
    SetEvent(shared->wake.get());
}

unsigned CRecycleBinWorker::LookNow() {
    unsigned number;
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        number = ++shared->requested;
        shared->lookPending = true;
    }
    SetEvent(shared->wake.get());
    return number;
}

unsigned CRecycleBinWorker::LookNow(const RecycleFolderState& folders) {
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->folders = folders;
        shared->foldersChanged = true;
    }
    return LookNow();
}

void CRecycleBinWorker::WantTotals() {
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->totalsWanted = true;
    }
    SetEvent(shared->wake.get());
}

void CRecycleBinWorker::FollowTotals(bool follow) {
    std::lock_guard<std::mutex> hold(shared->lock);
    shared->totalsFollowed = follow;
}

void CRecycleBinWorker::DrivesChanged() {
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->drivesChanged = true;
        shared->lookPending = true;
    }
    SetEvent(shared->wake.get());
}

bool CRecycleBinWorker::TakeAnswer(RecycleBinAnswer& answer) {
    std::lock_guard<std::mutex> hold(shared->lock);
    if (!shared->hasAnswer) return false;
    answer = shared->answer;
    shared->hasAnswer = false;
    return true;
}
