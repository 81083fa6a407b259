#pragma once

#include <openssl/ssl.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Server {

/// How a client's socket meets the server, on loopback.
struct ClientSocket {
  /// The address that it connects from.
  std::string from = "127.0.0.1";
  /// A segment size and a receive buffer of a real network, in place of those of loopback, which let
  /// megabytes wait in the kernels; 0 keeps the system's.
  int segmentBytes = 0;
  int receiveBufferBytes = 0;
};

/// A blocking client that writes HTTP and WebSocket bytes by hand, so that it can also write wrong ones.
/// A read gives up after ten seconds by throwing.
class WireClient {
 public:
  /// Speaks TLS and trusts only `certificate`, unless that is empty. Throws when it cannot connect.
  WireClient(int port, const std::filesystem::path& certificate, const ClientSocket& socket = {});

  /// False once the server has closed the link; the first write after that may still seem to succeed.
  bool Write(const std::string& bytes);
  /// Everything up to the end of the connection.
  std::string ReadAll();

  void Upgrade();
  bool WriteFrame(const std::string& payload, bool text);
  /// Nothing once the server has closed the link.
  std::optional<std::string> ReadFrame(bool text);

 private:
  /// Shorter than `count` only at the end of the connection.
  std::string Read(std::size_t count);

  int m_port;
  std::unique_ptr<BIO, decltype(&BIO_free_all)> m_link{nullptr, BIO_free_all};
};

}  // namespace Server
