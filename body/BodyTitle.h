// The body window's title: other windows (the label, the tests) recognise the can by it.
#pragma once

constexpr char kBodyTitle[] = "Orvo's Pailwick BodyWindow.";
