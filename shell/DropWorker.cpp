// The thread that hands drops to the shell.
#include "DropWorker.h"

#include "DropFiles.h"
#include "framework/ComInitialization.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"

#include <deque>
#include <mutex>

namespace {

struct Drop {
    std::vector<std::wstring> names;
    bool forGood = false;
};

}  // namespace

struct CDropWorker::Shared {
    std::shared_ptr<const FileOperation> shell;
    UINT message = 0;
    std::mutex lock;
    // Under the lock: null once the window is gone, so that nothing more is posted to its handle.
    HWND window = nullptr;
    std::deque<Drop> drops;
    // True while a thread takes the drops; it alone sets it back, when it finds none left.
    bool running = false;
};

namespace {

using Shared = CDropWorker::Shared;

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
        ThrowAway(*shared.shell, owner, drop.names, drop.forGood);
        std::lock_guard<std::mutex> guard(shared.lock);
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
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->drops.push_back({std::move(names), forGood});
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
