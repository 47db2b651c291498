// Whether the recycle bin counts as empty, as the body window decides it.
#include "BodyDlg.h"

#include "recyclebin/RecycleBinQuery.h"

bool CBodyDlg::IsRecycleBinEmpty() {
    // The folder way is not built yet: the shell answers whatever useShellQuery holds.
    return IsRecycleBinEmptyByShell();
}

bool CBodyDlg::IsRecycleBinEmptyByShell() const { return ::IsRecycleBinEmptyByShell(drives); }
