#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/codec.h"
#include "server/session.h"

namespace Server {

/// The server's socket. It turns WebSocket frames into messages for a sink (text frames over TLS, enciphered
/// binary frames without) and serves one document over HTTP on the same port. A link that breaks the
/// framing is closed; the others never notice.
class Listener {
 public:
  /// Links at once. When they are all taken, the oldest that has not logged in makes room for a new one.
  static constexpr std::size_t kMaxLinks = 256;
  /// The game logs in as soon as it has connected.
  static constexpr std::chrono::milliseconds kLoginTimeout{10'000};

  /// How much a link may let wait behind the message on its way to its client. A client that reads slowly but
  /// surely catches up, for a newer state takes the place of one of its kind that waits; one that has stopped
  /// reading keeps more than the soft limit waiting for good.
  struct Backlog {
    std::size_t softLimit = 64 * 1024;
    /// A link whose backlog stays over the soft limit this long is closed.
    std::chrono::milliseconds softGrace{10'000};
    /// A link whose backlog passes this is closed at once. It bounds what clients that never read can take.
    std::size_t hardCap = 256 * 1024;
  };

  struct Settings {
    std::string address;
    std::uint16_t port = 0;
    /// Speaks TLS, with a certificate kept in this folder; plain when empty.
    std::filesystem::path certificateDir;
    Cipher cipher;
    std::string documentPath;
    std::string document;
    /// A WebSocket link whose login has not been answered this long after it opened is closed, whatever it
    /// sends.
    std::chrono::milliseconds loginTimeout = kLoginTimeout;
    Backlog backlog;
  };

  Listener(Settings settings, MessageSink& sink);
  /// Passes on what has already arrived, then cuts all links.
  ~Listener();

  std::string Url() const;
  std::uint16_t Port() const;
  std::filesystem::path CertificateFile() const;

  /// False when there was nothing to do.
  bool Poll();
  void RunInBackground();
  void DropConnections();

 private:
  class Engine;
  std::unique_ptr<Engine> m_engine;
};

}  // namespace Server
