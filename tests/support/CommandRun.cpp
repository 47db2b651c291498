// A program started with its command line as a script starts it, and watched until it ends.
#include "CommandRun.h"

#include <cstdio>

namespace {

constexpr int kStartAttempts = 3;
constexpr DWORD kTerminatePatienceMilliseconds = 5000;

}  // namespace

bool StartProcessWithRetries(std::wstring commandLine, void* environment, const wchar_t* folder, STARTUPINFOW& startup,
                             PROCESS_INFORMATION& info) {
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, environment, folder, &startup, &info))
            return true;
        const DWORD error = GetLastError();
        std::fprintf(stderr, "CreateProcessW %ls failed with error %lu (attempt %d)\n", commandLine.c_str(), error, attempt);
        if (error != ERROR_INTERNAL_ERROR || attempt == kStartAttempts) return false;
    }
}

CommandRun::CommandRun(const std::wstring& commandLine, const wchar_t* folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!StartProcessWithRetries(commandLine, nullptr, folder, startup, info)) return;
    CloseHandle(info.hThread);
    process.reset(info.hProcess);
    processId = info.dwProcessId;
}

std::optional<DWORD> CommandRun::WaitForExitCode(DWORD timeoutMilliseconds) const {
    if (!process || WaitForSingleObject(process.get(), timeoutMilliseconds) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = STILL_ACTIVE;
    if (!GetExitCodeProcess(process.get(), &code)) return std::nullopt;
    return code;
}

void CommandRun::Terminate() const {
    if (!process || WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) return;
    TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), kTerminatePatienceMilliseconds);
}
