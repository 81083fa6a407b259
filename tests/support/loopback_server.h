#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A scripted HTTP and WebSocket server on a free loopback port. It has no thread: it moves only inside
/// `Poll`, so a test reads and writes its public members freely. `NetworkPump` polls it along with the
/// frames.
class LoopbackServer {
 public:
  enum class Security { Plain, Tls };

  struct Frame {
    bool isText = true;
    std::string data;

    bool operator==(const Frame&) const = default;
  };

  struct Request {
    std::string method;
    std::string target;
    std::string contentType;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body = {};
    std::string location = {};
    bool breaksOff = false;  ///< The connection drops halfway through the body.
  };

  /// With TLS the server signs a fresh certificate for `certifiedNames`, a subjectAltName list.
  explicit LoopbackServer(Security security = Security::Plain,
                          const std::string& certifiedNames = "IP:127.0.0.1,DNS:localhost");
  ~LoopbackServer();

  /// True when anything happened.
  bool Poll();

  std::uint16_t Port() const;
  std::string SocketUrl(const std::string& path = "/") const;
  std::string HttpUrl(const std::string& path = "/") const;
  const std::string& CertificatePem() const;

  /// These act on the WebSocket that opened last.
  void SendText(std::string text);
  void SendBinary(std::string bytes);
  void CloseSocket(std::uint16_t code, const std::string& reason);
  void DropSocket();

  std::map<std::string, Reply> replies;  ///< By request target; any other target gets 404.
  std::vector<Request> requests;         ///< WebSocket upgrades included.
  std::vector<Frame> frames;             ///< Received on any socket.
  int openSockets = 0;

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace Testing
