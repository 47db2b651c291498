// Emptying the recycle bin off the window's thread: the shell asks and deletes on a thread of its
// own while the window goes on answering, and the outcome comes back to the window as a message.
#include "RecycleBinEmptying.h"

#include "RecycleBinVerbs.h"

#include "framework/ComInitialization.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"

#include <memory>

namespace {

struct EmptyingOrder {
    HWND window;
    UINT message;
};

DWORD WINAPI EmptyingThread(void* parameter) {
    const std::unique_ptr<EmptyingOrder> order(static_cast<EmptyingOrder*>(parameter));
    // The shell of later Windows versions empties through COM objects of the calling thread.
    const ComInitialization com;
    const bool emptied = EmptyRecycleBin(order->window);
    // Refused when the program ended meanwhile: the outcome then goes nowhere.
    if (!PostMessageW(order->window, order->message, emptied ? 1 : 0, 0)) TraceFailure("PostMessageW");
    return 0;
}

}  // namespace

bool BeginEmptyRecycleBin(HWND window, UINT message) {
    auto order = std::make_unique<EmptyingOrder>(EmptyingOrder{window, message});
    // Not waited for at exit: the shell's work uses nothing the program shuts down, and a
    // thousand deletions left to finish must not hold the end of the program.
    if (!BeginBackgroundThread(EmptyingThread, order.get(), THREAD_PRIORITY_NORMAL)) return false;
    order.release();
    return true;
}
