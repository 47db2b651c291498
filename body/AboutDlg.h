// The About box: the can's icon, the program's name and version, its copyright and what it does,
// every text in the current language; closed with OK.
#pragma once
#include "framework/Dialog.h"
#include "lang/LanguageTable.h"

class CAboutDlg : public CDialog {
public:
    // The owner is disabled while the box runs; the texts must outlive the box.
    CAboutDlg(HWND owner, const CLanguageTable& texts);
    ~CAboutDlg() override = default;

protected:
    BOOL OnInitDialog() override;

private:
    const CLanguageTable& languageTable;
};
