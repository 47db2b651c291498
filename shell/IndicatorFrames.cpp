// The order of the busy icon's frames: a bar that fills and empties, one frame a step.
#include "IndicatorFrames.h"

IndicatorFrame NextIndicatorFrame(IndicatorFrame frame) {
    const int next = frame.index + frame.step;
    if (next > kIndicatorFrames - 1) return IndicatorFrame{kIndicatorFrames - 1, -1};
    if (next < 0) return IndicatorFrame{0, 1};
    return IndicatorFrame{next, frame.step};
}
