#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/delegate.h"

namespace Platform {

/// One WebSocket connection to a "ws:" or "wss:" URL; TLS checks the chain and the host name. It opens when
/// it is made. Destroying it, which a handler may do, closes it: what was sent still goes out, and no handler
/// is called again.
class WebSocket {
 public:
  /// Called in a frame's network phase. `onClosed` or `onError` comes last, and never both.
  struct Handlers {
    Action onOpen;
    Delegate<const std::string&> onText;
    Delegate<const std::string&> onBinary;
    /// The peer closed the connection, with its code and reason, or vanished (code 1006).
    Delegate<std::uint16_t, const std::string&> onClosed;
    /// The connection could not be made in time, or broke the protocol.
    Delegate<const std::string&> onError;
  };

  WebSocket(const std::string& url, Handlers handlers);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  /// These throw unless the connection is open.
  void SendText(std::string text);
  void SendBinary(std::string bytes);

 private:
  class Link;
  std::shared_ptr<Link> m_link;
};

}  // namespace Platform
