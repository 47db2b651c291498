// Playing the program's sounds, behind a seam: whether anything is heard depends on the machine.
#pragma once
#include <string>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the WAV file (a relative path is the program folder's) and returns at once; a file
    // that cannot be played stays silent.
    virtual void Play(const std::wstring& path) const = 0;
};

// The machine's own sound output.
const SoundOutput& SystemSound();

// Starts the WAV file asynchronously, never with the system's default sound in its place.
void PlaySoundFile(const std::wstring& path);
