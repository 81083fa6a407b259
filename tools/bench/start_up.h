#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Bench {

/// The game as its program starts it, on a fresh data folder: reports when its first frame is shown and when
/// the main screen is, hides the window and reports what the hidden game costs, then quits. For a process of
/// its own; the output is read by `MeasureStartUps`.
int StartGame();

/// Starts the game (this program again, with `gameOption`) and the bare window `windowProgram`, each `runs`
/// times, and returns the medians of what they report, named for the bench's output.
std::vector<std::pair<std::string, double>> MeasureStartUps(const std::string& gameOption,
                                                            const std::string& windowProgram, int runs);

}  // namespace Bench
