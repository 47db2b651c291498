// The About box: the program's name and version from its template, closed with OK.
#pragma once
#include "framework/Dialog.h"

class CAboutDlg : public CDialog {
public:
    // The owner is disabled while the box runs.
    explicit CAboutDlg(HWND owner);
    ~CAboutDlg() override = default;
};
