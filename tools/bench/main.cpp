#include <SDL.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/shell/config/fishing_tables.h"
#include "platform/core/log.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/start_up.h"

namespace {

using namespace Bench;
using namespace ProjectApp;

/// The value of `figure` that this share of the samples does not exceed.
template <class Sample, class Figure = std::identity>
double Percentile(double share, const std::vector<Sample>& samples, Figure figure = {}) {
  std::vector<double> values;
  for (const Sample& sample : samples) values.push_back(static_cast<double>(std::invoke(figure, sample)));
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size())));
}

/// The game's window at the left, and the bare loop's beside it, so that neither hides any of the other: the
/// display does not copy what is hidden, which would make that window's frames cheaper. On a display too
/// small for both, the windows reach past its edges, and the two compare fairly no longer.
BareLoop OpenBesideGame(const Playtest::SessionOptions& options) {
  SDL_Rect display{};
  SDL_GetDisplayBounds(0, &display);
  if (display.w < 2 * options.width || display.h < options.height) {
    fmt::print(stderr,
               "bench: the display is smaller than {}x{}, so frame_ms and floor_ms do not compare fairly\n",
               2 * options.width, options.height);
  }
  SDL_SetWindowPosition(GameSdlWindow(), display.x, display.y);
  return BareLoop({display.x + options.width, display.y}, options.width, options.height);
}

constexpr const char* kStartGameOption = "--start-game";
std::string Measure(const std::string& windowProgram, int startUps) {
  constexpr double kMedian = 0.5;
  // First, while nothing else of this program runs.
  const std::vector<std::pair<std::string, double>> starts =
      startUps > 0 ? MeasureStartUps(kStartGameOption, windowProgram, startUps)
                   : std::vector<std::pair<std::string, double>>();

  const Playtest::SessionOptions options{.hasWindow = true};
  Playtest::Session session(options);

  BareLoop floor = OpenBesideGame(options);
  // The logic is timed in rises of the game alone, since the bare loop's turns would leave each next frame's
  // caches cold; a further deep rise takes turns with the bare loop for the frame against the floor.
  const std::vector<Frame> shallow = MeasureRise(session, 1);
  const int deepest = MissionVOModel::Instance().GetCount();  // Known once the game has loaded its tables.
  const std::vector<Frame> deep = MeasureRise(session, deepest);
  const std::vector<Frame> paired = MeasureRise(session, deepest, &floor);
  if (Log::ErrorCount() > 0) throw std::runtime_error("errors were logged");

  std::vector<std::pair<std::string, double>> figures = {
      {"frame_ms", Percentile(kMedian, paired, &Frame::totalMs)},
      {"floor_ms", Percentile(kMedian, paired, &Frame::floorMs)},
      {"logic_ms", Percentile(kMedian, deep, &Frame::logicMs)},
      {"logic_ms_shallow", Percentile(kMedian, shallow, &Frame::logicMs)},
      {"frame_p99_ms", Percentile(0.99, paired, &Frame::totalMs)},
      {"floor_p99_ms", Percentile(0.99, paired, &Frame::floorMs)},
      {"draw_calls", Percentile(kMedian, deep, [](const Frame& frame) { return frame.batches.size(); })},
      {"allocations_per_frame", Percentile(kMedian, deep, &Frame::allocations)},
      {"frames", deep.size()},
  };
  figures.insert(figures.end(), starts.begin(), starts.end());
  std::vector<std::string> members;
  for (const auto& [name, value] : figures) members.push_back(fmt::format("\"{}\": {:.4g}", name, value));
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli(
      "Times the rise of a cast against a bare SDL loop, and the game's start against a bare window. Needs a "
      "display. See docs/proving.md.",
      "bench");
  bool isGame = false;
  cli.add_flag(kStartGameOption, isGame, "Start the game alone, for the bench to measure")->group("");
  std::string windowProgram = (std::filesystem::path(argv[0]).parent_path() / "bench-window").string();
  cli.add_option("--window-program", windowProgram, "The bare window to measure the game's start against")
      ->capture_default_str();
  int startUps = 3;
  cli.add_option("--start-ups", startUps, "How often to start each of the two; 0 leaves the start out")
      ->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  try {
    if (isGame) return StartGame();
    std::cout << Measure(windowProgram, startUps) << '\n';
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return 1;
  }
}
