// Picture files of the kinds and layouts the program meets but the tests' writer does not make.
#pragma once
#include <string>

// A 24-bit BMP whose rows are stored top-down, which its header says with a negative height.
std::string TopDownBmp(int width, int height);
// A one-colour GIF written byte by byte (GDI+'s own GIF encoder writes files its decoder refuses
// under Wine).
std::string SolidGif(int width, int height);
