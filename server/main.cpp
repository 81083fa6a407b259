/*
 * Runs the server as a command-line program on Linux. The options are parsed and the settings file
 * read before Serve builds the server, which then works on its own thread while the main thread
 * waits for a stop signal.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/files.h"
#include "server/local_server.h"

namespace {

/// Serves until the process is asked to stop.
void Serve(const Server::Options& options) {
  // Blocked before the server's thread exists, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Server::LocalServer server(options);
  server.RunInBackground();
  std::cout << "Listening. Play with: brineluck --server " << server.Url();
  if (!options.plain) std::cout << " --ca-file " << server.CertificatePath().string();
  // The flush brings the line out before the wait, even into a pipe.
  std::cout << std::endl;

  int received = 0;
  // Takes the blocked signal instead of letting it kill the process, so Serve returns and the
  // server's destructor can still handle what has arrived.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  Server::Options options;
  // Finds the assets beside the executable, whatever the working directory is.
  options.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  options.log = [](const std::string& line) { std::cerr << line << std::endl; };
  std::filesystem::path settingsFile;

  CLI::App commandLine("The Brineluck Fishing server, for several players. It pays no real money.");
  commandLine.set_version_flag("--version", "brineluck-server " BRINELUCK_VERSION);
  commandLine.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->required();
  commandLine.add_option("--data-dir", options.dataDir, "Folder for the players and the certificate")
      ->required();
  commandLine.add_option("--bind", options.bindAddress, "Address to listen on")->capture_default_str();
  commandLine.add_flag("--plain", options.plain, "Serve ws: and HTTP instead of wss:");
  commandLine.add_option("--settings", settingsFile, "JSON file of changes to Settings/server.json");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    // Asking for help or the version is no failure: this prints the text and gives exit code 0.
    // Real parse errors are not caught here and reach the handler at the end of main, which
    // returns 1.
    return commandLine.exit(helpOrVersion);
  }

  if (!settingsFile.empty()) options.settingsPatch = Server::ReadFile(settingsFile);
  Serve(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "brineluck-server: " << error.what() << std::endl;
  return 1;
}
