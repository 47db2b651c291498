// The real Pailwick.exe, installed into a folder of its own and watched from outside.
#include "PailwickProcess.h"

#include "CommandRun.h"
#include "ProcessWindows.h"

#include "body/BodyTitle.h"
#include "framework/Text.h"
#include "res/resource.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

std::string EnvironmentBlock(const Environment& overrides) {
    // The map lets an override replace an inherited value of exactly the same name and leaves the
    // entries sorted by name.
    std::map<std::string, std::string> variables;
    LPCH strings = GetEnvironmentStringsA();
    for (const char* entry = strings; *entry; entry += strlen(entry) + 1) {
        std::string text(entry);
        // The search starts at 1 because Windows keeps entries whose names begin with "=":
        // "=C:=C:\x" splits into "=C:" and "C:\x".
        std::string::size_type equals = text.find('=', 1);
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    FreeEnvironmentStringsA(strings);
    for (const auto& [key, value] : overrides) variables[key] = value;
    std::string block;
    for (const auto& [key, value] : variables) block += key + "=" + value + '\0';
    // Each entry carries its own null, and one more ends the block: A=1 alone becomes "A=1", null,
    // null.
    return block + '\0';
}

void Install(const fs::path& folder, const fs::path& exe, bool withData, const char* program) {
    const fs::path build = BuildFolder();
    // The folder must exist already, and this overload throws when the program is missing or the
    // copy's name is taken.
    fs::copy_file(build / program, folder / exe);
    if (!withData) return;
    for (const char* data : {"icon", "sound", "language"}) fs::copy(build / data, folder / data, fs::copy_options::recursive);
}

}  // namespace

HWND FindBodyWindow(DWORD processId) {
    return FindProcessWindow(processId, [](HWND window) { return WindowTitle(window) == kBodyTitle && IsWindowVisible(window); });
}

// The later initialisers read appName, as name has been moved from; they also rely on install
// being declared before place and appName before exeName.
PailwickProcess::PailwickProcess(std::string name, bool withData, const char* program)
    : appName(std::move(name)), place(Widen(install.path())), exeName(Widen(appName + ".exe")) {
    Install(place, exeName, withData, program);
}

PailwickProcess::PailwickProcess(const std::wstring& name, const std::wstring& below, const char* program)
    : place(Widen(install.path()) + L"\\" + below), exeName(name + L".exe") {
    // Copying a file does not create its folder, and `below` may be several levels deep.
    fs::create_directories(place);
    Install(place, exeName, true, program);
}

PailwickProcess::~PailwickProcess() {
    // A program that was never started has no handle to wait on. A running one is asked to exit
    // first and is ended by force only after five seconds.
    if (process && IsRunning() && !Exit(5000)) TerminateProcess(process.get(), 1);
    // TerminateProcess returns before the process is gone, so this wait comes before the members,
    // install among them, are destroyed.
    if (process) WaitForSingleObject(process.get(), 5000);
}

bool PailwickProcess::Start(const Environment& environment, const char* desktop) {
    const std::wstring command = L"\"" + ProgramPath() + L"\"";
    std::string block = EnvironmentBlock(environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Lives to the end of the function because startup only points into it.
    std::wstring desktopName = desktop ? Widen(desktop) : std::wstring();
    if (desktop) startup.lpDesktop = desktopName.data();
    PROCESS_INFORMATION info{};
    const std::wstring& folder = workingFolder.empty() ? place : workingFolder;
    if (!StartProcessWithRetries(command, block.data(), folder.c_str(), startup, info)) return false;
    CloseHandle(info.hThread);
    // The process handle is kept for the later waits and the exit code; a further Start replaces
    // it along with the id.
    process.reset(info.hProcess);
    processId = info.dwProcessId;
    return true;
}

std::wstring PailwickProcess::ProgramPath() const { return place + L"\\" + exeName; }

HWND PailwickProcess::WaitForWindow(DWORD timeoutMilliseconds) const {
    HWND window = nullptr;
    // The process ending also stops the wait, so a program that dies early gives null without
    // using up the whole timeout.
    WaitUntil([&] { return (window = FindBodyWindow(processId)) != nullptr || !IsRunning(); }, timeoutMilliseconds);
    return window;
}

HWND PailwickProcess::StartAndWaitForWindow() { return Start() ? WaitForWindow() : nullptr; }

bool PailwickProcess::WaitForExit(DWORD timeoutMilliseconds) const {
    return WaitForSingleObject(process.get(), timeoutMilliseconds) == WAIT_OBJECT_0;
}

DWORD PailwickProcess::ExitCode() const {
    // STILL_ACTIVE is also what a running process reports, so the code means something only after
    // WaitForExit has returned true.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

bool PailwickProcess::Exit(DWORD timeoutMilliseconds) const {
    // Posted, so the test is not held up while the program handles the command. With no body
    // window nothing is sent, and the result tells only whether the process ended in time.
    if (HWND window = FindBodyWindow(processId)) PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    return WaitForExit(timeoutMilliseconds);
}
