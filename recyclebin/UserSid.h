// The user the program runs as, named the way the shell names that user's recycle folders.
#pragma once
#include <string>

// The user SID of the process token as a string ("S-1-5-21-..."); empty when the token does not
// answer (with a trace line).
std::wstring CurrentUserSid();
