// Resource, command and message identifiers, shared by the resource script, the code and the tests.
#pragma once

// Dialog templates
#define IDD_ABOUT 100
#define IDD_BODY 102

// Icons
#define IDI_PROGRAM 128

// Commands: the whole wParam of WM_COMMAND
#define IDM_ABOUT 16
#define IDM_EXIT 101
#define IDM_SIZE_16 102
#define IDM_SIZE_32 103
#define IDM_SIZE_48 104
#define IDM_SIZE_64 105
#define IDM_SIZE_72 106
#define IDM_SIZE_96 107
#define IDM_SIZE_128 108
#define IDM_EDIT 109
#define IDM_SIZE_192 110
#define IDM_EMPTY_RECYCLE_BIN 111
#define IDM_OPEN 112
#define IDM_EXPLORE 113
#define IDM_PLAY_SOUND 114
#define IDM_LOCKED_POSITION 116
#define IDM_PROPERTIES 117
#define IDM_SIZE_256 118
#define IDM_TRASH_INFORMATION 119
// The i-th language of the language list is IDM_LANGUAGE_FIRST + i.
#define IDM_LANGUAGE_FIRST 1924

// Timers of the body window
#define IDT_POLL 1
#define IDT_DESKTOP_WATCH 2

// Private window messages
// The start-up fade is over; lParam is the final opacity.
#define WM_FADEINDONE (WM_USER + 9)
#define WM_IMAGEDROP (WM_USER + 101)
