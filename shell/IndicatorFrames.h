// The order of the busy icon's frames: a bar that fills and empties, one frame a step.
#pragma once

constexpr int kIndicatorFrames = 8;

// Where the bar stands and which way it moves.
struct IndicatorFrame {
    int index;  // the frame shown, 0 to kIndicatorFrames - 1; -1 before the first
    int step;   // 1 while the bar fills, -1 while it empties
};

// Before the first frame, so that the first step shows frame 0.
constexpr IndicatorFrame kBeforeTheFirstIndicatorFrame{-1, 1};

// One step on: 0, 1, ... 7, 7, 6, ... 0, 0, 1, ...; each end shows twice, so the bar rests there
// for a step before it turns.
IndicatorFrame NextIndicatorFrame(IndicatorFrame frame);
