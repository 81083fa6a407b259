/*
 * Starts the game in this process and times it, and from the bench's side runs such processes and
 * condenses their figures. `StartGame` brings up window, server and launcher, steps frames by hand
 * until the main screen shows, then leaves the loop to the host while a thread measures the hidden
 * window. `MeasureStartUps` launches this program and the bare window in turn through
 * `RunStartUp`, which parses their standard output. The two sides share nothing but those `name
 * value` lines and the steady clock, whose readings can be compared between processes.
 */
#include "tools/bench/start_up.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/shell/startup/project_application.h"
#include "framework/presentation/ui_mgr.h"
#include "platform/assets/assets.h"
#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"
#include "platform/device/host.h"
#include "platform/net/network.h"
#include "platform/ui/component.h"
#include "server/local_server.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/start_up_report.h"

namespace Bench {
namespace {

using namespace ProjectApp;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(60);

// False while there is no manager, screen or component yet, so the loop can ask from its very
// first pass.
bool IsMainScreenUp() {
  const Handle<BaseUI> screen = UIMgr::Existing() ? UIMgr::Instance().GetDynamicUI("MainUI") : nullptr;
  return screen && screen->baseUI && screen->baseUI->IsOnScreen();
}

/// Frames in real time, paced as the host paces them, until the main screen is up.
void RunToMainScreen(Host& host) {
  const int rate = Display::Settings().targetFrameRate;
  // A rate of 50 gives frames of 20 ms; zero or less gives no length, and the loop then runs
  // without pauses.
  const auto frame = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(rate > 0 ? 1.0 / rate : 0));
  const auto start = SteadyClock::now();
  auto last = start;
  auto next = start;
  for (bool isFirst = true; !IsMainScreenUp(); isFirst = false) {
    if (SteadyClock::now() - start > kPatience) throw std::runtime_error("the main screen never came");
    host.TakeEvents();
    const auto now = SteadyClock::now();
    // `exchange` stores this frame's time and returns the one before, so each step is the real
    // time since the last.
    host.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (isFirst) Report("first_game_frame_ns", static_cast<double>(SteadyNanoseconds()));
    // A late frame moves the schedule instead of causing a burst to catch up. With 20 ms frames
    // and the last deadline at 100, a frame done at 110 waits until 120, but one done at 150 makes
    // 150 the new deadline.
    next = std::max(next + frame, SteadyClock::now());
    std::this_thread::sleep_until(next);
  }
  Report("main_screen_ns", static_cast<double>(SteadyNanoseconds()));
}

// An even count gives the upper of the two middle values: 3 for 1, 2, 3, 4. An empty list throws.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// Runs `command` and reads what it reports, with the time of its start subtracted from the times.
std::map<std::string, double> RunStartUp(const std::string& command) {
  // Taken before the shell starts, so the cost of launching the process counts too.
  const double start = static_cast<double>(SteadyNanoseconds());
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("cannot run " + command);
  std::string text;
  // Read to the end before `pclose`, or a child with much to say could block on a full pipe.
  for (int c; (c = std::fgetc(output)) != EOF;) text.push_back(static_cast<char>(c));
  if (pclose(output) != 0) throw std::runtime_error(command + " failed");

  std::map<std::string, double> figures;
  std::istringstream lines(text);
  for (std::string name; lines >> name;) {
    double value = 0;
    lines >> value;
    // A start of 3.0e9 and a `main_screen_ns` of 4.8e9 become a `main_screen_ms` of 1800.
    if (name.ends_with("_ns")) {
      figures[name.substr(0, name.size() - 3) + "_ms"] = (value - start) / 1e6;
    } else if (name == "peak_kib") {
      figures["peak_mib"] = value / 1024;
    } else {
      figures[name] = value;
    }
  }
  return figures;
}

}  // namespace

int StartGame() {
  Log::SetTerminalLevel(LogLevel::Error);
  Random::SeedFromSystem();
  Host host({.title = "Brineluck Fishing"});
  // The window shows its first frame, a black one, as it opens.
  Report("first_frame_ns", static_cast<double>(SteadyNanoseconds()));
  Server::LocalServer server(Server::Options{.dataDir = DataFolder::Path() / "server",
                                             .assetsDir = Assets::Folder(),
                                             .log = [](const std::string& line) { Log::Warning(line); }});
  server.RunInBackground();
  // The certificate is in place before the launcher gets the address, so that connections to the
  // server can be checked against it.
  Network::Config().extraAuthorityPem = File::Read(server.CertificatePath());
  MainLauncher::Main(server.Url());

  RunToMainScreen(host);
  SDL_HideWindow(GameSdlWindow());
  // The host's own loop, which a quit signal ends.
  std::thread measure = MeasureHidden([] { kill(getpid(), SIGTERM); });
  // Blocks until the measuring thread sends its signal; joining that thread any earlier would
  // leave the hidden game without frames.
  const int exitCode = host.Run();
  measure.join();
  Report("peak_kib", PeakKib());
  return exitCode;
}

std::vector<std::pair<std::string, double>> MeasureStartUps(const std::string& gameOption,
                                                            const std::string& windowProgram, int runs) {
  // Resolved here, because inside the shell of `popen` the same link would name the shell.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::map<std::string, std::vector<double>> game, bare;
  for (int run = 0; run < runs; ++run) {
    // `exec` puts the program in the shell's place. Game and bare window alternate, so that a slow
    // spell of the machine touches both.
    for (const auto& [name, value] : RunStartUp("exec '" + self + "' " + gameOption))
      game[name].push_back(value);
    for (const auto& [name, value] : RunStartUp("exec '" + windowProgram + "'")) bare[name].push_back(value);
  }
  std::vector<std::pair<std::string, double>> medians;
  for (const char* name :
       {"first_frame_ms", "first_game_frame_ms", "main_screen_ms", "peak_mib", "hidden_cpu_percent"}) {
    // A figure missing from the game's output throws; one missing from the bare window's is left
    // out.
    medians.emplace_back(name, Median(game.at(name)));
    if (bare.contains(name)) medians.emplace_back(std::string("bare_") + name, Median(bare.at(name)));
  }
  return medians;
}

}  // namespace Bench
