// PNG files of any size made without a picture in memory, for tests of pictures too large to draw.
#pragma once
#include <string>

// The bytes of a valid PNG of that size, every pixel black (1-bit greyscale), whatever its size:
// a 20000 x 20000 picture is about 300 KB.
std::string BlankPng(unsigned width, unsigned height);
