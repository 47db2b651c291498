// The body window's title: the tests and benchmarks find the can by it.
#pragma once

constexpr char kBodyTitle[] = "Orvo's Pailwick BodyWindow.";
