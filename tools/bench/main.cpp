#include <CLI/CLI.hpp>
#include <iostream>

#include "app/shell/config/fishing_tables.h"
#include "platform/core/log.h"
#include "tools/bench/bare_loop.h"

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

std::string Measure() {
  constexpr double kMedian = 0.5;
  const Playtest::SessionOptions options{.hasWindow = true};
  Playtest::Session session(options);

  const std::vector<Frame> shallow = MeasureRise(session, 1);
  const std::vector<Frame> deep = MeasureRise(session, MissionVOModel::Instance().GetCount());
  const std::vector<double> floor = ReplayBare(deep, options.width, options.height);
  if (Log::ErrorCount() > 0) throw std::runtime_error("errors were logged");

  const std::pair<const char*, double> figures[] = {
      {"frame_ms", Percentile(kMedian, deep, &Frame::totalMs)},
      {"floor_ms", Percentile(kMedian, floor)},
      {"logic_ms", Percentile(kMedian, deep, &Frame::logicMs)},
      {"logic_ms_shallow", Percentile(kMedian, shallow, &Frame::logicMs)},
      {"frame_p99_ms", Percentile(0.99, deep, &Frame::totalMs)},
      {"floor_p99_ms", Percentile(0.99, floor)},
      {"draw_calls", Percentile(kMedian, deep, [](const Frame& frame) { return frame.batches.size(); })},
      {"allocations_per_frame", Percentile(kMedian, deep, &Frame::allocations)},
      {"frames", deep.size()},
  };
  std::vector<std::string> members;
  for (const auto& [name, value] : figures) members.push_back(fmt::format("\"{}\": {:.4g}", name, value));
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Times the rise of a cast against a bare SDL loop. Needs a display. See docs/proving.md.",
               "bench");
  CLI11_PARSE(cli, argc, argv);
  try {
    std::cout << Measure() << '\n';
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return 1;
  }
}
