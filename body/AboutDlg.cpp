// The About box, its texts from the language table; the dialog's own OK handling ends it.
#include "AboutDlg.h"

#include "framework/Text.h"
#include "render/LabelText.h"
#include "res/PailwickVersion.h"
#include "res/resource.h"

CAboutDlg::CAboutDlg(HWND owner, const CLanguageTable& texts) : CDialog(IDD_ABOUT, owner), languageTable(texts) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    std::wstring version = languageTable.Text(LanguageText::AboutVersion);
    ReplaceFirst(L"%1", FromAscii(PAILWICK_VERSION_TEXT), version);
    // The wide calls show a language file's texts as the file means them, whatever the code page.
    SetWindowTextW(hwnd, languageTable.Text(LanguageText::AboutCaption).c_str());
    SetDlgItemTextW(hwnd, IDC_ABOUT_VERSION, version.c_str());
    SetDlgItemTextW(hwnd, IDC_ABOUT_COPYRIGHT, languageTable.Text(LanguageText::AboutCopyright).c_str());
    SetDlgItemTextW(hwnd, IDC_ABOUT_PURPOSE, languageTable.Text(LanguageText::AboutPurpose).c_str());
    SetDlgItemTextW(hwnd, IDOK, languageTable.Text(LanguageText::DialogOk).c_str());
    return TRUE;
}
