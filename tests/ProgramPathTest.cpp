// The program's own files found from its folder: which paths lean on it and which stand alone.
#include "framework/ProgramPath.h"

#include <gtest/gtest.h>

TEST(ProgramPath, ProgramFolderIsThePathBeforeItsLastBackslash) {
    const struct { const wchar_t* program; const wchar_t* folder; } cases[] = {
        {L"C:\\Tools\\Pailwick\\Pailwick.exe", L"C:\\Tools\\Pailwick"},
        {L"C:\\Pailwick.exe", L"C:"},
        {L"Pailwick.exe", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgramFolder(c.program), c.folder) << c.program;
}

// Relative paths, as the settings store them, go below the folder; every other kind stays.
TEST(ProgramPath, OnlyRelativePathsGoBelowTheFolder) {
    const struct { const wchar_t* folder; const wchar_t* path; const wchar_t* found; } cases[] = {
        {L"C:\\Tools\\Pailwick", L"icon\\empty.png", L"C:\\Tools\\Pailwick\\icon\\empty.png"},
        {L"C:\\Tools\\Pailwick", L"language\\", L"C:\\Tools\\Pailwick\\language\\"},
        {L"C:\\Tools\\Pailwick", L"..\\shared\\full.png", L"C:\\Tools\\Pailwick\\..\\shared\\full.png"},
        {L"C:\\Tools\\Pailwick", L"icon/empty.png", L"C:\\Tools\\Pailwick\\icon/empty.png"},
        // A program in a drive's root folder.
        {L"C:", L"sound\\Recycle.wav", L"C:\\sound\\Recycle.wav"},
        {L"C:\\", L"sound\\Recycle.wav", L"C:\\sound\\Recycle.wav"},
        {L"C:\\Tools\\Pailwick", L"D:\\Pictures\\can.png", L"D:\\Pictures\\can.png"},
        {L"C:\\Tools\\Pailwick", L"D:can.png", L"D:can.png"},
        {L"C:\\Tools\\Pailwick", L"\\Pictures\\can.png", L"\\Pictures\\can.png"},
        {L"C:\\Tools\\Pailwick", L"\\\\server\\share\\can.png", L"\\\\server\\share\\can.png"},
        {L"C:\\Tools\\Pailwick", L"/home/user/can.png", L"/home/user/can.png"},
        {L"C:\\Tools\\Pailwick", L"", L""},
        // Without a folder of its own the path is looked for as the system would.
        {L"", L"icon\\empty.png", L"icon\\empty.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(InFolder(c.folder, c.path), c.found) << c.folder << " " << c.path;
}
