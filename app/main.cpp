// The game's program. This file alone joins the game to its local server.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/shell/startup/project_application.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"
#include "platform/device/host.h"
#include "platform/net/network.h"
#include "server/local_server.h"

namespace {

using namespace Platform;

// What the command line asked for. An empty string means that the option was not given: without a
// server address a local server is started, and without a data folder the default one is used.
struct Options {
  std::string serverUrl;
  std::string caFile;
  std::string dataDir;
  bool isVerbose = false;
};

int Play(Options options) {
  Log::SetTerminalLevel(options.isVerbose ? LogLevel::Info : LogLevel::Error);
  Random::SeedFromSystem();
  // Opened before the server is set up, because the server's own folder lies inside it.
  DataFolder::Open(options.dataDir.empty() ? DataFolder::DefaultPath("brineluck")
                                           : std::filesystem::path(options.dataDir));
  Host host({.title = "Brineluck Fishing"});

  // Declared outside the branch so that the server runs until `host.Run` returns. As the later of
  // the two, it is destroyed before the host.
  std::optional<Server::LocalServer> server;
  if (options.serverUrl.empty()) {
    server.emplace(
        Server::Options{.dataDir = DataFolder::Path() / "server",
                        .assetsDir = Assets::Folder(),
                        // Such as a save that the disk has no room for: the player must hear of it.
                        .log = [](const std::string& line) { Log::Error(line); }});
    server->RunInBackground();
    options.serverUrl = server->Url();
    // This overwrites no choice of the player's, since `--ca-file` is accepted only together with
    // `--server`.
    options.caFile = server->CertificatePath();
  }
  // Set before the launcher gets the address, so that the first connection can already use it. The
  // setting takes the file's text, not its path.
  if (!options.caFile.empty()) Network::Config().extraAuthorityPem = File::Read(options.caFile);

  ProjectApp::MainLauncher::Main(options.serverUrl);
  return host.Run();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli("Brineluck Fishing: cast, steer the hook, reel in, upgrade, travel.", "brineluck");
  cli.set_version_flag("--version", "Brineluck Fishing " BRINELUCK_VERSION);
  const auto isSocketUrl = [](const std::string& url) {
    return url.starts_with("ws://") || url.starts_with("wss://")
               ? ""
               : "the address must begin with ws:// or wss://";
  };
  CLI::Option* server =
      cli.add_option("--server", options.serverUrl, "Play on this server instead of the local one")
          ->check(isSocketUrl);
  cli.add_option("--ca-file", options.caFile, "Also trust the authority in this PEM file")->needs(server);
  cli.add_option("--data-dir", options.dataDir, "Keep the save, settings and logs in this folder");
  cli.add_flag("--verbose", options.isVerbose, "Show the whole log on the terminal");
  try {
    cli.parse(argc, argv);
    // Inside the `try`, so a failure while starting or running also ends in a message and exit
    // code 1.
    return Play(options);
  } catch (const CLI::Success& request) {
    // Requests for help or the version arrive here as exceptions; `exit` prints the text and
    // returns 0. This handler must come first, because the next one would catch them as failures.
    return cli.exit(request);
  } catch (const std::exception& failure) {
    std::cerr << "brineluck: " << failure.what() << '\n';
    return 1;
  }
}
