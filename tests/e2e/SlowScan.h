// What the slow-scan program and its test share: the wait and the name they watch it by.
#pragma once
#include <windows.h>

constexpr DWORD kSlowScanMilliseconds = 3000;
// Set while a search for the recycle folders waits for a drive.
constexpr char kSlowScanSearchingEvent[] = "PailwickSlowScanSearching";
