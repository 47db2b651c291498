// The Open dialog through which the settings dialog chooses a picture or a sound file.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

// What the file dialog offers: one named filter (as "PNG Files (*.png)" / "*.png") and the folder
// it opens in, relative to the program's folder.
struct FileChoice {
    const wchar_t* filterName;
    const wchar_t* pattern;
    const wchar_t* initialFolder;
};

constexpr FileChoice kPictureChoice{L"PNG Files (*.png)", L"*.png", L"icon"};
constexpr FileChoice kSoundChoice{L"WAV Files (*.wav)", L"*.wav", L"sound"};

// The full path the user confirmed, or nothing when the dialog was cancelled.
std::optional<std::wstring> ChooseFile(HWND owner, const FileChoice& choice);
