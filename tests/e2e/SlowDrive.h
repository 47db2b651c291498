// What the slow-drive program and its tests share: the wait and the names they watch it by.
#pragma once
#include <windows.h>

constexpr DWORD kSlowAnswerMilliseconds = 3000;
// Set while a recycle-bin question runs.
constexpr char kSlowAskingEvent[] = "PailwickSlowDriveAsking";
// Released once per answered question.
constexpr char kSlowAnsweredSemaphore[] = "PailwickSlowDriveAnswered";
