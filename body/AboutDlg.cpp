// The About box: the program's name and version from its template, closed with OK.
#include "AboutDlg.h"

#include "res/resource.h"

// The dialog's own OK handling ends it; everything it shows comes from the template.
CAboutDlg::CAboutDlg(HWND owner) : CDialog(IDD_ABOUT, owner) {}
