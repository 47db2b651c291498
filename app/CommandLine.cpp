// The program's switches, as a script or an installer gives them, and what each ends with.
#include "CommandLine.h"

#include "framework/Handles.h"

#include <windows.h>
#include <shellapi.h>

#include <cwctype>

const wchar_t kSwitchesHelp[] =
    L"Pailwick [/exit | /remove | /?]\n"
    L"\n"
    L"Without a switch: starts the can, unless a can of this program name runs already.\n"
    L"\n"
    L"/exit\tEnds the running can as its Exit does (its settings saved) and returns once it has ended.\n"
    L"/remove\tRemoves Pailwick from this computer without asking: ends the running can, deletes its Startup "
    L"shortcut and its settings, and shows the desktop's Recycle Bin icon again if Pailwick hid it.\n"
    L"/?\tShows this list.\n"
    L"\n"
    L"Exit codes: 0 done, 1 a running can did not end within 10 seconds, 2 an unknown switch.";

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    ArgumentList arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::wstring> result;
    // The first is the program's own path.
    for (int i = 1; arguments && i < count; ++i) result.emplace_back(arguments.get()[i]);
    return result;
}

CommandSwitch ParseCommandLine(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return CommandSwitch::None;
    if (arguments.size() > 1) return CommandSwitch::Unknown;
    std::wstring word = arguments.front();
    if (word.size() < 2 || (word[0] != L'/' && word[0] != L'-')) return CommandSwitch::Unknown;
    word.erase(0, 1);
    for (wchar_t& c : word) c = wchar_t(std::towlower(c));
    if (word == L"exit") return CommandSwitch::Exit;
    if (word == L"remove") return CommandSwitch::Remove;
    if (word == L"?") return CommandSwitch::Help;
    return CommandSwitch::Unknown;
}
