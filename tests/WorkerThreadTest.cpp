// The program's worker threads: started at their priority and waited for until they have ended.
#include "framework/Handles.h"
#include "framework/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct Gate {
    KernelHandle open{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    std::atomic<int> priority{THREAD_PRIORITY_ERROR_RETURN};
    std::atomic<bool> ended{false};
};

DWORD WINAPI WaitAtGate(void* parameter) {
    auto* gate = static_cast<Gate*>(parameter);
    gate->priority = GetThreadPriority(GetCurrentThread());
    WaitForSingleObject(gate->open.get(), INFINITE);
    gate->ended = true;
    return 0;
}

struct Relay {
    Gate first;
    Gate second;
};

// Passes the wait on: once let through, it starts a second worker and ends.
DWORD WINAPI StartAnotherAndEnd(void* parameter) {
    auto* relay = static_cast<Relay*>(parameter);
    WaitForSingleObject(relay->first.open.get(), INFINITE);
    BeginWorkerThread(WaitAtGate, &relay->second, THREAD_PRIORITY_NORMAL);
    relay->first.ended = true;
    return 0;
}

}  // namespace

TEST(WorkerThreads, RunAtTheirPriorityAndAreWaitedForUntilTheyHaveEnded) {
    Gate gates[3];
    const int priorities[3] = {THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_NORMAL, THREAD_PRIORITY_BELOW_NORMAL};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(BeginWorkerThread(WaitAtGate, &gates[i], priorities[i]));
    EXPECT_FALSE(WaitForWorkerThreads(0)) << "three threads are still held at their gates";

    for (Gate& gate : gates) SetEvent(gate.open.get());
    ASSERT_TRUE(WaitForWorkerThreads(10000));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(gates[i].ended) << "thread " << i;
        EXPECT_EQ(gates[i].priority, priorities[i]) << "thread " << i;
    }
    EXPECT_TRUE(WaitForWorkerThreads(0)) << "ended threads are not waited for again";
}

TEST(WorkerThreads, AThreadStartedDuringTheWaitIsWaitedForToo) {
    Relay relay;
    ASSERT_TRUE(BeginWorkerThread(StartAnotherAndEnd, &relay, THREAD_PRIORITY_NORMAL));
    SetEvent(relay.first.open.get());
    // The first ends soon after the wait begins; the second, started meanwhile, stays held.
    EXPECT_FALSE(WaitForWorkerThreads(500));

    SetEvent(relay.second.open.get());
    ASSERT_TRUE(WaitForWorkerThreads(10000));
    EXPECT_TRUE(relay.second.ended);
}
