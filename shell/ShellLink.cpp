// Writing a shell shortcut (.lnk) file.
#include "ShellLink.h"

#include "framework/ComPtr.h"

#include <shlobj.h>

HRESULT CreateShortcut(const wchar_t* linkPath, const wchar_t* target, const wchar_t* description, const wchar_t* arguments,
                       const wchar_t* workingDirectory, const wchar_t* iconPath, int iconIndex, int showCommand) {
    // The wide interface throughout: a program unpacked into a folder whose name the ANSI code
    // page cannot spell still gets a shortcut that finds it.
    ComPtr<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(link.put()));
    if (FAILED(result)) return result;
    ComPtr<IPersistFile> file;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()));
    if (FAILED(result)) return result;

    // A setter that fails leaves that property out; the save still writes the rest.
    link->SetPath(target);
    link->SetDescription(description);
    link->SetArguments(arguments ? arguments : L"");
    link->SetWorkingDirectory(workingDirectory);
    link->SetIconLocation(iconPath ? iconPath : L"", iconIndex);
    link->SetShowCmd(showCommand);
    return file->Save(linkPath, TRUE);
}
