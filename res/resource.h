// Resource, command and message identifiers, shared by the resource script, the code and the tests.
#pragma once

// The company under which the settings live (HKEY_CURRENT_USER\Software\<company>\<program>),
// also the version resource's company name.
#define PAILWICK_COMPANY "orvo's tool"

// Dialog templates
#define IDD_ABOUT 100
#define IDD_BODY 102
#define IDD_SETTINGS 129

// Icons
#define IDI_PROGRAM 128
// The busy icon's frames, an empty bar to a full one; the numbers skip 134 and 141.
#define IDI_SEARCH_0 133
#define IDI_SEARCH_1 135
#define IDI_SEARCH_2 136
#define IDI_SEARCH_3 137
#define IDI_SEARCH_4 138
#define IDI_SEARCH_5 139
#define IDI_SEARCH_6 140
#define IDI_SEARCH_7 142

// Controls of the settings dialog
#define IDC_STATIC (-1)
#define IDC_EMPTY_FRAME 1000
#define IDC_FULL_FRAME 1001
#define IDC_EMPTY_PICTURE 1003
#define IDC_FULL_PICTURE 1004
#define IDC_ALPHA_TRACKBAR 1005
#define IDC_SOUND 1006
#define IDC_SIZE_TRACKBAR 1007
#define IDC_FULL_SOUND_PATH 1008
#define IDC_EMPTY_SOUND_PATH 1009
#define IDC_FULL_SOUND_TEST 1010
#define IDC_FULL_SOUND_BROWSE 1011
#define IDC_EMPTY_SOUND_TEST 1012
#define IDC_EMPTY_SOUND_BROWSE 1013
#define IDC_FULL_SOUND_LABEL 1014
#define IDC_EMPTY_SOUND_LABEL 1015
#define IDC_NO_MOVE 1016
#define IDC_MAX_SIZE_LABEL 1018
#define IDC_TOOL_TIP 1019
#define IDC_SHELL_QUERY 1020
#define IDC_SIZE_LABEL 1021
#define IDC_ALPHA_LABEL 1022
#define IDC_STARTUP 1023
#define IDC_WINDOW_LEVEL 1025
#define IDC_WINDOW_LEVEL_LABEL 1026
#define IDC_HIDE_TRASH_CAN 1029
#define IDC_SIZE_VALUE 1030
#define IDC_ALPHA_VALUE 1031
#define IDC_HOTKEY_LABEL 1032
#define IDC_HOTKEY 1033
// Controls of the About box
#define IDC_ABOUT_VERSION 1040
#define IDC_ABOUT_COPYRIGHT 1041
#define IDC_ABOUT_PURPOSE 1042
// The two picture previews, children of the frames above
#define IDC_EMPTY_PREVIEW 1692
#define IDC_FULL_PREVIEW 1693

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
#define IDM_PUT_BACK 120
#define IDM_REMOVE 121
// The i-th language of the language list is IDM_LANGUAGE_FIRST + i.
#define IDM_LANGUAGE_FIRST 1924

// Timers of the body window
#define IDT_POLL 1
#define IDT_DESKTOP_WATCH 2
// The pause after a shell command, before the working set is trimmed.
#define IDT_SHELL_SETTLE 3
// The busy icon's next frame while the recycle folders are searched.
#define IDT_SEARCH_STEP 4
// Set-up's remaining work, once the thread has been idle and the first frame is out.
#define IDT_FINISH_SETUP 5
// The next step of the can's start-up or exit fade.
#define IDT_CAN_FADE 6

// Private window messages, every one from WM_APP up: on a dialog, WM_USER + n can be one of the
// dialog manager's own (DM_REPOSITION is WM_USER + 2), and the can hands what it does not handle
// to the dialog manager.
// The body window on the bottom moves itself below every other window (posted to itself).
#define WM_MOVETOBOTTOM (WM_APP + 2)
// The recycle-bin worker has an answer; wParam is its number.
#define WM_RECYCLEBINANSWER (WM_APP + 4)
// The shell announced a change in the recycle bin's folder, or below a fixed drive's root;
// wParam and lParam are the shell's (its notice to lock).
#define WM_BINANNOUNCED (WM_APP + 5)
#define WM_DRIVEANNOUNCED (WM_APP + 6)
// The drop's worker: the shell is done with one drop, whatever it made of it; wParam is the drop's
// number, counted from 1.
#define WM_DROPDONE (WM_APP + 7)
// The can was drawn at a new size: it checks that it can still be reached (posted to itself).
#define WM_KEEPREACHABLE (WM_APP + 8)
// The emptying thread is done; wParam is 1 when the bin was emptied, 0 when refused or failed.
#define WM_RECYCLEBINEMPTIED (WM_APP + 9)
// The recycle-bin worker began (wParam 1) or ended (wParam 0) a search for the recycle folders.
#define WM_FOLDERSCAN (WM_APP + 10)
// The busy icon in the notification area: the pointer or a click on it (nothing is done with them).
#define WM_SEARCHICONCALLBACK (WM_APP + 11)
// A picture was dropped on a preview of the settings dialog; wParam is the preview's kind (PreviewKind:
// 0 empty, 1 full), lParam the dropped file's path (UTF-16, valid during the call).
#define WM_IMAGEDROP (WM_APP + 13)
// The drop's worker is done with a put-back; what did not come back is the worker's to hand over.
#define WM_PUTBACKDONE (WM_APP + 14)

// Timers of the label window
// While the label shows: has the pointer left the can and the label?
#define IDT_LABEL_POINTER 1
// A refresh of the label's text that could not be drawn is tried again.
#define IDT_LABEL_REFRESH 2
// The next step of the label's hover delay or fades.
#define IDT_LABEL_FADE 3
