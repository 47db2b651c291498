// What Linux says of the process that runs a Windows program under Wine: its resident memory and
// its threads, read from /proc through drive Z: (Wine reports neither of another process).
#pragma once
#include <string>

struct LinuxProcessStatus {
    long residentKilobytes = -1;  // VmRSS
    int threads = -1;
};

// The Linux process of this Wine environment whose command line names the program's Windows path
// (Wine shows a process so); 0 when none does.
int FindLinuxProcess(const std::string& programPath);
// The process's status now; -1 fields when it is gone.
LinuxProcessStatus ReadLinuxProcessStatus(int linuxProcessId);
