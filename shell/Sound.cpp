// Playing the program's sounds, behind a seam: whether anything is heard depends on the machine.
#include "Sound.h"

#include "framework/ProgramPath.h"
#include "framework/SystemLibrary.h"
#include "framework/Trace.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

class SystemSoundOutput : public SoundOutput {
public:
    void Play(const std::wstring& path) const override { PlaySoundFile(path); }
};

}  // namespace

const SoundOutput& SystemSound() {
    static const SystemSoundOutput output;
    return output;
}

void PlaySoundFile(const std::wstring& path) {
    static const auto play = SystemLibraryFunction<decltype(sndPlaySoundW)>(L"winmm.dll", "sndPlaySoundW");
    // SND_NODEFAULT: a missing file must not play the system's beep instead.
    if (play && !play(InProgramFolder(path).c_str(), SND_ASYNC | SND_NODEFAULT)) TraceFailure("sndPlaySoundW");
}
