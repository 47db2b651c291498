// The drop and the put-back of 500 files, each beside the shell's own call for the same items.
#pragma once

// Prints the medians and their ratios.
void BenchDropAndPutBack();
