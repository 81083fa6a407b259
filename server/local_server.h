#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Server {

struct Options {
  /// Holds the players' database, the certificate and its key. Made when missing.
  std::filesystem::path dataDir;
  /// Holds `Settings/deployment.json`, `Settings/server.json` and `Tables/*.json`.
  std::filesystem::path assetsDir;
  std::string bindAddress = "127.0.0.1";
  /// 0 takes any free port.
  std::uint16_t port = 0;
  /// Serves `ws:` with enciphered binary frames and the game settings over HTTP, instead of `wss:`.
  bool plain = false;
  /// A JSON merge patch laid over `Settings/server.json`, such as `{"new_player":{"credit":50000}}`.
  std::string settingsPatch;
  /// Seconds since 1970; the system's clock when empty. Called on the thread that serves.
  std::function<std::int64_t()> clock;
  /// Fixes invitation codes and raffle draws; unpredictable when empty.
  std::optional<std::uint64_t> seed;
  /// Takes one line about each thing that went wrong. Called on the thread that serves.
  std::function<void(const std::string&)> log;
};

/// The game server with its socket. It listens from construction on, but answers only while it is
/// polled or after `RunInBackground`, so a server that is left alone is a server gone silent.
class LocalServer {
 public:
  /// Throws `std::runtime_error` with a line fit for the user when the data folder is in use or cannot be
  /// written, the database is damaged, the assets cannot be read or the port is taken.
  explicit LocalServer(Options options);
  /// Handles what has already arrived, so that a save sent just before quitting is kept.
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// Such as "wss://127.0.0.1:40312/". Every path on it is the same endpoint.
  std::string Url() const;
  std::uint16_t Port() const;
  /// The PEM file that a client must trust; empty for a plain server.
  std::filesystem::path CertificatePath() const;

  /// Does all that can be done without waiting. False when there was nothing to do: every byte received so
  /// far has been handled and its answer is on its way. Not to be used after `RunInBackground`.
  bool Poll();
  /// Serves on a thread of its own until the server is destroyed.
  void RunInBackground();
  /// Cuts every link without a goodbye, as a failing network would, and goes on listening.
  void DropConnections();

 private:
  struct Parts;
  std::unique_ptr<Parts> m_parts;
};

}  // namespace Server
