#pragma once

#include "tools/bench/rise.h"

namespace Bench {

/// Draws the frames again with nothing but SDL, in a window of its own, and returns the milliseconds of each:
/// the least that those pictures can cost on this display. Throws when the window cannot be opened.
std::vector<double> ReplayBare(const std::vector<Frame>& frames, int width, int height);

}  // namespace Bench
