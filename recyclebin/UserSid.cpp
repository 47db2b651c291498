// The user the program runs as, named the way the shell names that user's recycle folders.
#include "UserSid.h"

#include "framework/Handles.h"
#include "framework/Trace.h"

#include <windows.h>
#include <sddl.h>

#include <vector>

// Opens the process token, fetches its user record and turns the SID in it into text; a failing
// step ends in an empty string.
std::wstring CurrentUserSid() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) {
        TraceFailure("OpenProcessToken");
        return std::wstring();
    }
    const KernelHandle token(opened);
    DWORD size = 0;
    // Called without a buffer just to learn the size, since a SID's length varies; its failure is
    // expected.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (!size || !GetTokenInformation(token.get(), TokenUser, user.data(), size, &size)) {
        TraceFailure("GetTokenInformation");
        return std::wstring();
    }
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
        TraceFailure("ConvertSidToStringSidW");
        return std::wstring();
    }
    std::wstring sid(text);
    // The system allocated the text, so it is copied first and then freed.
    LocalFree(text);
    return sid;
}
