// A symbolic link on the Linux side, which Wine lists as a directory with a reparse point.
#include "SymbolicLink.h"

#include "LinuxCommand.h"

#include <windows.h>

namespace {

bool IsLink(const std::string& path) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(path.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace

SymbolicLink::SymbolicLink(std::string link, const std::string& target) : linkPath(std::move(link)) {
    const std::string from = UnixPath(target), to = UnixPath(linkPath);
    if (!from.empty() && !to.empty()) RunLinuxCommand("ln -s -T '" + from + "' '" + to + "'");
}

SymbolicLink::~SymbolicLink() {
    const std::string path = UnixPath(linkPath);
    if (made() && !path.empty()) RunLinuxCommand("rm -f '" + path + "'");
}

bool SymbolicLink::made() const { return IsLink(linkPath); }
