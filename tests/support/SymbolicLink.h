// A symbolic link on the Linux side, which Wine lists as a directory with a reparse point.
#pragma once
#include <string>

// Wine's CreateSymbolicLink makes nothing, so the Linux ln and rm commands make and remove the
// link. It goes before the folder that holds it: a folder removal that followed links into a
// cycle would never end.
class SymbolicLink {
public:
    // `link` and `target` are Windows paths.
    SymbolicLink(std::string link, const std::string& target);
    ~SymbolicLink();
    SymbolicLink(const SymbolicLink&) = delete;
    SymbolicLink& operator=(const SymbolicLink&) = delete;

    // True when the link is there.
    bool made() const;

private:
    std::string linkPath;
};
