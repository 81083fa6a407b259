/*
 * Plays a script line by line in a game session and reports the first line that fails. Options
 * come from the command line and, for a test, also from the script's first line, so the script is
 * read before the session is made. The exit status is 0 when all lines ran, and 1 on a failure.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/playtest/script.h"

namespace {

using namespace Playtest;

/// Begins a script's first line when the script names its own options. Such a script is a test, and also
/// fails on any error line that it does not expect.
constexpr std::string_view kOptionsMark = "# options:";

std::vector<std::string> ReadLines(const std::string& name) {
  std::ifstream file(name);
  if (name != "-" && !file) throw std::runtime_error("cannot read " + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(name == "-" ? std::cin : file, line);) lines.push_back(line);
  return lines;
}

int Play(const std::string& name, const std::vector<std::string>& lines, const SessionOptions& options,
         bool isTest) {
  std::optional<Session> session(std::in_place, options);
  Script script(*session, options.seed);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      script.Run(lines[i]);
    } catch (const std::exception& failure) {
      std::cerr << fmt::format("{}:{}: {}: {}\nopen screens: {}\n", name, i + 1, lines[i], failure.what(),
                               fmt::join(session->Screens(), ", "));
      return 1;
    }
  }
  // Ended before the check, so that errors logged while the session closes are already there for
  // CheckErrors. Nothing that needs the session may run on the script after this.
  session.reset();
  if (isTest) script.CheckErrors();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SessionOptions options;
  std::string name;
  std::pair size{options.width, options.height};
  CLI::App cli("Plays a script in the whole game, without a window. See docs/playtest.md.", "playtest");
  cli.add_option("script", name, "The script; - is standard input");
  cli.add_option("--data-dir", options.dataDir,
                 "The game's and the server's data; a temporary folder by default");
  cli.add_option("--seed", options.seed, "Of all chance");
  cli.add_option("--size", size, "The screen, as WxH")->delimiter('x');
  cli.add_option("--server", options.serverUrl, "Another server; the clock is then real");
  cli.add_option("--ca-file", options.caFile, "The authority to trust");
  cli.add_option("--server-settings", options.serverSettings, "A JSON merge patch for the embedded server");
  cli.add_flag("--plain", options.isPlain, "The embedded server speaks ws:");
  // Each value goes to SetSwitch while the options are parsed, before there is a session; it is
  // not kept in `options`.
  cli.add_option("--switch", "NAME=on or NAME=off")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->each(SetSwitch);
  try {
    cli.parse(argc, argv);
    // Checked here and not by marking the option as required, since the options line of a test
    // names no script and would then fail to parse.
    if (name.empty()) throw std::runtime_error("which script?");
    // A copy: parsing the options line of a test resets `name`.
    const std::string scriptName = name;  // NOLINT(performance-unnecessary-copy-initialization)
    const std::vector<std::string> lines = ReadLines(name);
    const bool isTest = !lines.empty() && lines[0].starts_with(kOptionsMark);
    // The line also stays in `lines`, so the line numbers in failure messages match the file.
    if (isTest) cli.parse(lines[0].substr(kOptionsMark.size()));
    // Copied after both parses, so that a --size from either place counts.
    std::tie(options.width, options.height) = size;
    return Play(scriptName, lines, options, isTest);
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too. It has to be caught before std::exception,
    // which would report it as a failure.
    return cli.exit(request);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
}
