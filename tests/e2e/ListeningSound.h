// What the listening program and its tests share: where it writes down each sound it plays.
#pragma once

// In the program's working directory: one line a sound, in UTF-16, the sound file's full path, a
// tab, and "wave" when the file could be opened and holds a RIFF WAVE header, "unreadable" when not.
constexpr wchar_t kHeardSoundsFile[] = L"heard.txt";
