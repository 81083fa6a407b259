/*
 * Advances the frame loop in fixed steps of a sixtieth of a second.
 */
#pragma once

#include <cmath>

#include "platform/core/frame_loop.h"

namespace Testing {

inline constexpr double kFrame = 1.0 / 60;

inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) Platform::FrameLoop::Step(kFrame);
}

// Rounds to whole frames: 0.02 s is 1.2 frames and runs one.
inline void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace Testing
