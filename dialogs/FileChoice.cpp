// The Open dialog through which the settings dialog chooses a picture or a sound file.
#include "FileChoice.h"

#include "framework/ProgramPath.h"
#include "framework/SystemLibrary.h"
#include "framework/Trace.h"

#include <commdlg.h>

#include <vector>

std::optional<std::wstring> ChooseFile(HWND owner, const FileChoice& choice) {
    static const auto open = SystemLibraryFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    static const auto error =
        SystemLibraryFunction<decltype(CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");
    if (!open || !error) return std::nullopt;
    const std::wstring filter = std::wstring(choice.filterName) + L'\0' + choice.pattern + L'\0' + L'\0';
    // In the program's folder, as the program's own default paths are.
    const std::wstring initialFolder = InProgramFolder(choice.initialFolder);
    std::vector<wchar_t> folder(MAX_PATH);
    const DWORD length = GetFullPathNameW(initialFolder.c_str(), DWORD(folder.size()), folder.data(), nullptr);
    if (length >= folder.size()) {
        folder.resize(length);
        GetFullPathNameW(initialFolder.c_str(), DWORD(folder.size()), folder.data(), nullptr);
    }
    // Room for the longest path the system allows, not only MAX_PATH.
    std::vector<wchar_t> file(32768, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrInitialDir = folder.data();
    // Without OFN_NOCHANGEDIR the dialog moves the process's working directory to the chosen
    // file's folder: the folder the user started the program in stays its working folder.
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
    if (!open(&dialog)) {
        // Zero means the user cancelled; anything else is the dialog's own failure.
        if (const DWORD failure = error()) TraceFailure("GetOpenFileNameW", long(failure));
        return std::nullopt;
    }
    return std::wstring(file.data());
}
