// The program's switches, as a script or an installer gives them, and what each ends with.
#include "CommandLine.h"

#include "framework/Handles.h"

#include <windows.h>
#include <shellapi.h>

#include <cwctype>

// Turns the process's command line into a Command, which RunSwitch carries out.
// CommandLineArguments gets the words, and ParseCommandLine picks the switch from the first,
// handing the list to ParseFirstStart for the one switch that takes values. Whatever does not
// parse becomes Unknown, which shows the text below; no arguments at all give None, and the can
// starts.
const wchar_t kSwitchesHelp[] =
    L"Pailwick [/exit | /remove | /firststart [Startup=0|1] [HideTrashCan=0|1] | /?]\n"
    L"\n"
    L"Without a switch: starts the can, unless a can of this program name runs already.\n"
    L"\n"
    L"/exit\tEnds the running can as its Exit does (its settings saved) and returns once it has ended.\n"
    L"/remove\tRemoves Pailwick from this computer without asking: ends the running can, deletes its Startup "
    L"shortcut and its settings, and shows the desktop's Recycle Bin icon again if Pailwick hid it.\n"
    L"/firststart\tSets what the settings Startup (start with Windows) and HideTrashCan (hide the desktop's "
    L"Recycle Bin icon) are at the first start, where the user has no value of their own, and puts the Startup "
    L"shortcut in place when starting with Windows is on. The installer uses it.\n"
    L"/?\tShows this list.\n"
    L"\n"
    L"Exit codes: 0 done, 1 a running can did not end within 10 seconds, 2 an unknown switch.";

namespace {

// The first-start values stay at their defaults, so a refused /firststart drops those it had
// already read.
Command Switch(CommandSwitch what) {
    Command command;
    command.what = what;
    return command;
}

std::wstring Lowered(std::wstring word) {
    for (wchar_t& c : word) c = wchar_t(std::towlower(c));
    return word;
}

// "name=0", "name=1" or "name=" (nothing given) into the value; false for anything else, or a
// name given twice.
bool TakeFirstStartValue(const std::wstring& argument, const wchar_t* name, std::optional<int>& value, bool& given) {
    // The "=" belongs to the prefix, so a bare "Startup" or "Startup2=1" does not match.
    const std::wstring prefix = Lowered(name) + L"=";
    const std::wstring word = Lowered(argument);
    if (word.compare(0, prefix.size(), prefix) != 0) return false;
    // The flag is needed beside the value: after "Startup=" the value is still unset, yet a second
    // "Startup=1" must be refused.
    if (given) return false;
    given = true;
    const std::wstring rest = word.substr(prefix.size());
    if (rest.empty()) return true;
    if (rest != L"0" && rest != L"1") return false;
    value = rest == L"1" ? 1 : 0;
    return true;
}

Command ParseFirstStart(const std::vector<std::wstring>& arguments) {
    Command command = Switch(CommandSwitch::FirstStart);
    bool startupGiven = false, hideGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // False means another name or a bad value alike: "Startup=2" fails here, then fails the
        // second name's prefix too, and ends as Unknown.
        if (!TakeFirstStartValue(arguments[i], L"Startup", command.firstStart.startup, startupGiven) &&
            !TakeFirstStartValue(arguments[i], L"HideTrashCan", command.firstStart.hideTrashCan, hideGiven))
            return Switch(CommandSwitch::Unknown);
    }
    return command;
}

}  // namespace

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    // Null on failure, which the loop's condition catches; the result is then empty, as without a
    // switch.
    ArgumentList arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::wstring> result;
    // The first is the program's own path.
    for (int i = 1; arguments && i < count; ++i) result.emplace_back(arguments.get()[i]);
    return result;
}

Command ParseCommandLine(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return Command();
    const std::wstring& first = arguments.front();
    // The size test comes first, so that first[0] exists and a lone "/" is refused.
    if (first.size() < 2 || (first[0] != L'/' && first[0] != L'-')) return Switch(CommandSwitch::Unknown);
    const std::wstring word = Lowered(first.substr(1));
    // Must precede the count check, which refuses further arguments such as "/exit /remove".
    if (word == L"firststart") return ParseFirstStart(arguments);
    if (arguments.size() > 1) return Switch(CommandSwitch::Unknown);
    if (word == L"exit") return Switch(CommandSwitch::Exit);
    if (word == L"remove") return Switch(CommandSwitch::Remove);
    if (word == L"?") return Switch(CommandSwitch::Help);
    return Switch(CommandSwitch::Unknown);
}
