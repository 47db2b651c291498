// The start-up table: the real can's first and later starts beside the least program that shows it.
#pragma once

// Prints, for each, the median time from process start to the window shown and drawn, and the
// resident memory 2 s after the start and after a fade.
void BenchStartup();
