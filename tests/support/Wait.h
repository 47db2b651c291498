// Waiting in a test for what another thread or process does: on a condition, never a fixed sleep.
#pragma once
#include <windows.h>

#include <functional>

// Lets this thread's own windows paint while a test waits.
void PumpMessages(DWORD milliseconds);

// Asks the condition until it holds, pumping this thread's messages in between; false when the
// time ran out first. The condition is asked at least once.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds = 10000);
