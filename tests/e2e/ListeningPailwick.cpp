// Pailwick with ears: every sound it plays is written down as the file it reaches, then played.
#include "ListeningSound.h"
#include "app/PailwickApp.h"
#include "framework/Handles.h"
#include "framework/ProgramPath.h"

#include <cstring>

namespace {

// Whether the file at path opens and starts as a WAV file does.
bool HoldsWave(const std::wstring& path) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    char header[12] = {};
    DWORD got = 0;
    return file && ReadFile(file.get(), header, sizeof header, &got, nullptr) && got == sizeof header &&
           std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}


class ListeningSound : public SoundOutput {
public:
    void Play(const std::wstring& path) const override {
        // The file the system's output opens: a relative path is the program folder's.
        const std::wstring file = InProgramFolder(path);
        const std::wstring line = file + (HoldsWave(file) ? L"\twave\n" : L"\tunreadable\n");
        FileHandle heard(CreateFileW(kHeardSoundsFile, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr));
        DWORD written = 0;
        if (heard) WriteFile(heard.get(), line.data(), DWORD(line.size() * sizeof(wchar_t)), &written, nullptr);
        SystemSound().Play(path);
    }
};

const ListeningSound listening;

}  // namespace

CPailwickApp theApp(SharedSystemDrives(), listening);
