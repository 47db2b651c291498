// The thread that hands drops to the shell and puts back what they recycled.
#include "DropWorker.h"

#include "DropFiles.h"
#include "framework/ComInitialization.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>

namespace {

// How long the end of the program waits for the shell to finish the items it has in hand: well
// within the 3 s an exit may take, and longer than the shell takes for a batch of items.
constexpr DWORD kExitWaitMilliseconds = 2000;
// How often the end of the program looks whether the shell is done meanwhile.
constexpr DWORD kStopStepMilliseconds = 10;

// A drop remembered, with its number.
struct NumberedDrop {
    WPARAM number;
    KeptDrop items;
};

}  // namespace

struct CDropWorker::Job {
    enum Kind { Drop, PutBack, ForgetLeft } kind;
    std::vector<std::wstring> names;
    bool forGood = false;
};

struct CDropWorker::Shared {
    std::shared_ptr<const FileOperation> shell;
    UINT dropMessage = 0;
    UINT putBackMessage = 0;
    std::mutex lock;
    // Under the lock: null once the window is gone, so that nothing more is posted to its handle.
    HWND window = nullptr;
    std::deque<Job> jobs;
    // What the newest drop into the bin offers while it is with the shell.
    PutBackOffer pending;
    // The last drops that recycled something, oldest first.
    std::deque<NumberedDrop> drops;
    WPARAM dropsQueued = 0;
    WPARAM dropsDone = 0;
    std::vector<PutBackResult> report;
    // True while a thread takes the jobs; it alone sets it back, when it finds none left or is stopped.
    bool running = false;
    // Read by the shell's work between its batches of items.
    std::atomic<bool> stopping{false};
};

namespace {

using Job = CDropWorker::Job;
using Shared = CDropWorker::Shared;

KeptDrop Kept(std::vector<BinItem> items) {
    KeptDrop kept;
    for (BinItem& item : items) kept.push_back(std::move(item.kept));
    return kept;
}

bool PlaceIsFree(const KeptItem& item) { return GetFileAttributesW(item.originalPath.c_str()) == INVALID_FILE_ATTRIBUTES; }

// The newest drop with an item whose place is free; the list's end when none. An iterator, not an
// address: a deque's elements lie in blocks of their own, so that addresses tell no position.
std::deque<NumberedDrop>::iterator Offered(std::deque<NumberedDrop>& drops) {
    for (auto drop = drops.rbegin(); drop != drops.rend(); ++drop)
        if (std::any_of(drop->items.begin(), drop->items.end(), PlaceIsFree)) return std::prev(drop.base());
    return drops.end();
}

PutBackOffer OfferOf(const std::vector<std::wstring>& paths, bool pending) {
    PutBackOffer offer{paths.size(), std::wstring(), pending};
    if (offer.count == 1) offer.onlyName = paths.front().substr(paths.front().find_last_of(L'\\') + 1);
    return offer;
}

void Post(Shared& shared, UINT message, WPARAM wParam) {
    if (shared.window && !PostMessageW(shared.window, message, wParam, 0)) TraceFailure("PostMessageW");
}

// The shell is done with the drop: the window hears of it now; what the drop recycled is
// recorded once it has been listed.
WPARAM DropDone(Shared& shared) {
    std::lock_guard<std::mutex> guard(shared.lock);
    const WPARAM number = ++shared.dropsDone;
    Post(shared, shared.dropMessage, number);
    return number;
}

void Record(Shared& shared, WPARAM number, KeptDrop recycled) {
    std::lock_guard<std::mutex> guard(shared.lock);
    if (number == shared.dropsQueued) shared.pending = PutBackOffer{};
    if (recycled.empty()) return;
    shared.drops.push_back(NumberedDrop{number, std::move(recycled)});
    if (shared.drops.size() > kDropsKept) shared.drops.pop_front();
}

// Hands the drop to the shell and records what it recycled. The items of the same places that
// were in the bin before (an older one of the same name, one another program recycled) are not
// the drop's: what came in from those places while the shell ran is, each known by the bin's own
// name for it. The shell takes the names a batch at a time, so that an exit waits for one batch
// only; the listing after it runs once the window has heard the drop is done (a put-back chosen
// meanwhile waits for it, behind it in the line).
void RunDrop(Shared& shared, HWND owner, const Job& drop) {
    if (drop.forGood) {
        // One operation: the shell asks once before deleting for good.
        ThrowAway(*shared.shell, owner, drop.names, true);
        Record(shared, DropDone(shared), {});
        return;
    }
    const CRecycleBinFolder bin;
    const KeptDrop before = Kept(bin.ItemsFrom(drop.names));
    for (size_t at = 0; at < drop.names.size() && !shared.stopping; at += kItemsAtOnce) {
        const size_t end = std::min(drop.names.size(), at + kItemsAtOnce);
        ThrowAway(*shared.shell, owner, std::vector<std::wstring>(drop.names.begin() + at, drop.names.begin() + end), false);
    }
    const WPARAM number = DropDone(shared);
    Record(shared, number, NewItems(Kept(bin.ItemsFrom(drop.names)), before));
}

// Takes the newest drop Put back offers out of the list; empty when none is offered.
KeptDrop TakeOffered(Shared& shared) {
    std::lock_guard<std::mutex> guard(shared.lock);
    const auto offered = Offered(shared.drops);
    if (offered == shared.drops.end()) return {};
    KeptDrop items = std::move(offered->items);
    shared.drops.erase(offered);
    return items;
}

bool NoneInBin(const std::vector<PutBackResult>& results) {
    return std::all_of(results.begin(), results.end(),
                       [](const PutBackResult& r) { return r.outcome == PutBackResult::NotInBin; });
}

void RunPutBack(Shared& shared) {
    const CRecycleBinFolder bin;
    std::vector<PutBackResult> first;
    for (;;) {
        const KeptDrop items = TakeOffered(shared);
        if (items.empty()) break;
        std::vector<PutBackResult> results = bin.PutBack(items, shared.stopping);
        // Left by the end of the program: what did not go back yet stays to be put back.
        KeptDrop left;
        for (size_t i = 0; i < items.size(); ++i)
            if (results[i].outcome == PutBackResult::Stopped) left.push_back(items[i]);
        if (!left.empty()) {
            std::lock_guard<std::mutex> guard(shared.lock);
            shared.drops.push_back(NumberedDrop{0, std::move(left)});
            return;
        }
        // A drop whose items have all left the bin is not the one to undo: the one before it is.
        if (!NoneInBin(results)) {
            first = std::move(results);
            break;
        }
        if (first.empty()) first = std::move(results);
    }
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.report = std::move(first);
    Post(shared, shared.putBackMessage, 0);
}

void RunForgetLeft(Shared& shared) {
    std::vector<std::wstring> paths;
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        for (const NumberedDrop& drop : shared.drops)
            for (const KeptItem& item : drop.items) paths.push_back(item.originalPath);
    }
    if (paths.empty()) return;
    const KeptDrop present = Kept(CRecycleBinFolder().ItemsFrom(paths));
    std::lock_guard<std::mutex> guard(shared.lock);
    const auto left = [&present](const NumberedDrop& drop) {
        return std::none_of(drop.items.begin(), drop.items.end(), [&present](const KeptItem& item) {
            return FindKept(item, present).outcome != FoundItem::NotInBin;
        });
    };
    shared.drops.erase(std::remove_if(shared.drops.begin(), shared.drops.end(), left), shared.drops.end());
}

void RunJob(Shared& shared, const Job& job, HWND owner) {
    switch (job.kind) {
    case Job::PutBack: RunPutBack(shared); return;
    case Job::ForgetLeft: RunForgetLeft(shared); return;
    case Job::Drop: RunDrop(shared, owner, job); return;
    }
}

DWORD WINAPI DropThread(void* parameter) {
    const std::unique_ptr<std::shared_ptr<Shared>> held(static_cast<std::shared_ptr<Shared>*>(parameter));
    Shared& shared = **held;
    // The shell's questions and progress pump this thread's messages and may use COM on it.
    const ComInitialization com;
    for (;;) {
        Job job;
        HWND owner = nullptr;
        {
            std::lock_guard<std::mutex> guard(shared.lock);
            if (shared.jobs.empty() || shared.stopping) {
                shared.running = false;
                return 0;
            }
            job = std::move(shared.jobs.front());
            shared.jobs.pop_front();
            owner = shared.window;
        }
        RunJob(shared, job, owner);
    }
}

}  // namespace

CDropWorker::CDropWorker(std::shared_ptr<const FileOperation> shell, HWND window, UINT dropMessage,
                         UINT putBackMessage, std::vector<KeptDrop> kept)
    : shared(std::make_shared<Shared>()) {
    shared->shell = std::move(shell);
    shared->window = window;
    shared->dropMessage = dropMessage;
    shared->putBackMessage = putBackMessage;
    for (KeptDrop& drop : kept)
        if (!drop.empty()) shared->drops.push_back(NumberedDrop{0, std::move(drop)});
    while (shared->drops.size() > kDropsKept) shared->drops.pop_front();
}

void CDropWorker::Stop() {
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->window = nullptr;
        shared->jobs.clear();
        shared->stopping = true;
    }
    const DWORD start = GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            if (!shared->running) return;
        }
        const DWORD spent = GetTickCount() - start;
        if (spent >= kExitWaitMilliseconds) {
            TraceFailure("SHFileOperationW still running at exit", WAIT_TIMEOUT);
            return;
        }
        // The shell's work sends to this thread's windows meanwhile (Wine's restore announces each
        // item to every window, and waits for an answer): answered, it goes on to its batch's end.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(kStopStepMilliseconds, kExitWaitMilliseconds - spent),
                                  QS_SENDMESSAGE);
    }
}

void CDropWorker::Throw(std::vector<std::wstring> names, bool forGood) {
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        ++shared->dropsQueued;
        // A drop for good is not put back, and a newer drop is what Put back returns first.
        shared->pending = forGood ? PutBackOffer{} : OfferOf(names, true);
    }
    Queue(Job{Job::Drop, std::move(names), forGood});
}

PutBackOffer CDropWorker::Offer() const {
    std::lock_guard<std::mutex> guard(shared->lock);
    if (shared->pending.count) return shared->pending;
    const auto offered = Offered(shared->drops);
    if (offered == shared->drops.end()) return {};
    std::vector<std::wstring> paths;
    for (const KeptItem& item : offered->items) paths.push_back(item.originalPath);
    return OfferOf(paths, false);
}

void CDropWorker::PutBack() { Queue(Job{Job::PutBack, {}, false}); }

void CDropWorker::ForgetLeft() { Queue(Job{Job::ForgetLeft, {}, false}); }

void CDropWorker::Forget(WPARAM lastDone) {
    std::lock_guard<std::mutex> guard(shared->lock);
    // Drops kept from an earlier run have number 0.
    shared->drops.erase(std::remove_if(shared->drops.begin(), shared->drops.end(),
                                       [lastDone](const NumberedDrop& drop) { return drop.number <= lastDone; }),
                        shared->drops.end());
}

std::vector<PutBackResult> CDropWorker::TakeReport() {
    std::lock_guard<std::mutex> guard(shared->lock);
    return std::move(shared->report);
}

std::vector<KeptDrop> CDropWorker::Kept() const {
    std::lock_guard<std::mutex> guard(shared->lock);
    std::vector<KeptDrop> kept;
    for (const NumberedDrop& drop : shared->drops) kept.push_back(drop.items);
    return kept;
}

void CDropWorker::Queue(Job job) {
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->jobs.push_back(std::move(job));
    if (shared->running) return;
    // Not waited for at exit beyond a bound: the thread holds all it uses, and the shell's question
    // it may show must not hold the program open.
    auto held = std::make_unique<std::shared_ptr<Shared>>(shared);
    if (BeginBackgroundThread(DropThread, held.get(), THREAD_PRIORITY_NORMAL)) {
        held.release();
        shared->running = true;
        return;
    }
    TraceFailure("CreateThread");
    // Without a thread nothing is thrown away: the files stay where they were.
    shared->jobs.clear();
    shared->pending = PutBackOffer{};
}
