// While the can runs, a volatile key below its settings says so: the installer finds it before an
// upgrade ends the can, to start the new one after. The system forgets the key at sign-out, should
// the process never get to delete it.
#pragma once
#include <string>

class CWinApp;

// The key's name below the settings key and its one value, the process id; the installer's search
// names them too.
constexpr wchar_t kRunningKey[] = L"Running";
constexpr wchar_t kRunningProcessValue[] = L"Process";

class RunningMark {
public:
    explicit RunningMark(const CWinApp& app);
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    std::wstring path;
};
