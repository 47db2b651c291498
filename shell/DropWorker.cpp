// The thread that hands drops to the shell.
#include "DropWorker.h"

#include "DropFiles.h"
#include "RecycleBinItems.h"
#include "framework/ComInitialization.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"

#include <algorithm>
#include <deque>
#include <mutex>

struct CDropWorker::Drop {
    std::vector<std::wstring> names;
    bool forGood = false;
    // Not a drop: what the last drop recycled goes back.
    bool putBack = false;
};

struct CDropWorker::Shared {
    std::shared_ptr<const FileOperation> shell;
    UINT message = 0;
    std::mutex lock;
    // Under the lock: null once the window is gone, so that nothing more is posted to its handle.
    HWND window = nullptr;
    std::deque<Drop> drops;
    // What the last drop recycled, as the bin knows each item.
    std::vector<KeptItem> recycled;
    // True while a thread takes the drops; it alone sets it back, when it finds none left.
    bool running = false;
};

namespace {

using Drop = CDropWorker::Drop;
using Shared = CDropWorker::Shared;

std::vector<KeptItem> Kept(std::vector<BinItem> items) {
    std::vector<KeptItem> kept;
    for (BinItem& item : items) kept.push_back(std::move(item.kept));
    return kept;
}

// Hands the drop to the shell; returns what it recycled. The items of the same places that were
// in the bin before (an older one of the same name, one another program recycled) are not the
// drop's: what came in from those places while the shell ran is, each known by the bin's own name
// for it.
std::vector<KeptItem> RunDrop(const Shared& shared, HWND owner, const Drop& drop) {
    if (drop.forGood) {
        ThrowAway(*shared.shell, owner, drop.names, true);
        return {};
    }
    const CRecycleBinFolder bin;
    const std::vector<KeptItem> before = Kept(bin.ItemsFrom(drop.names));
    ThrowAway(*shared.shell, owner, drop.names, false);
    return NewItems(Kept(bin.ItemsFrom(drop.names)), before);
}

void PutBackLastDrop(Shared& shared) {
    std::vector<KeptItem> recycled;
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        recycled.swap(shared.recycled);
    }
    if (!recycled.empty()) CRecycleBinFolder().PutBack(recycled);
}

DWORD WINAPI DropThread(void* parameter) {
    const std::unique_ptr<std::shared_ptr<Shared>> held(static_cast<std::shared_ptr<Shared>*>(parameter));
    Shared& shared = **held;
    // The shell's questions and progress pump this thread's messages and may use COM on it.
    const ComInitialization com;
    for (;;) {
        Drop drop;
        HWND owner = nullptr;
        {
            std::lock_guard<std::mutex> guard(shared.lock);
            if (shared.drops.empty()) {
                shared.running = false;
                return 0;
            }
            drop = std::move(shared.drops.front());
            shared.drops.pop_front();
            owner = shared.window;
        }
        if (drop.putBack) {
            PutBackLastDrop(shared);
            continue;
        }
        std::vector<KeptItem> recycled = RunDrop(shared, owner, drop);
        std::lock_guard<std::mutex> guard(shared.lock);
        shared.recycled = std::move(recycled);
        if (shared.window && !PostMessageW(shared.window, shared.message, 0, 0)) TraceFailure("PostMessageW");
    }
}

}  // namespace

CDropWorker::CDropWorker(std::shared_ptr<const FileOperation> shell, HWND window, UINT message)
    : shared(std::make_shared<Shared>()) {
    shared->shell = std::move(shell);
    shared->window = window;
    shared->message = message;
}

CDropWorker::~CDropWorker() {
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->window = nullptr;
    shared->drops.clear();
}

void CDropWorker::Throw(std::vector<std::wstring> names, bool forGood) {
    Queue(Drop{std::move(names), forGood, false});
}

bool CDropWorker::CanPutBack() const {
    std::lock_guard<std::mutex> guard(shared->lock);
    return std::any_of(shared->recycled.begin(), shared->recycled.end(), [](const KeptItem& item) {
        return GetFileAttributesW(item.originalPath.c_str()) == INVALID_FILE_ATTRIBUTES;
    });
}

void CDropWorker::PutBack() { Queue(Drop{{}, false, true}); }

void CDropWorker::Forget() {
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->recycled.clear();
}

void CDropWorker::Queue(Drop drop) {
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->drops.push_back(std::move(drop));
    if (shared->running) return;
    // Not waited for at exit: the thread holds all it uses, and the shell's question it may show
    // must not hold the program open.
    auto held = std::make_unique<std::shared_ptr<Shared>>(shared);
    if (BeginBackgroundThread(DropThread, held.get(), THREAD_PRIORITY_NORMAL)) {
        held.release();
        shared->running = true;
        return;
    }
    TraceFailure("CreateThread");
    // Without a thread nothing is thrown away: the files stay where they were.
    shared->drops.clear();
}
