#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// The wire half of a WebSocket client: name lookup, TCP, TLS and framing. It moves only while it is polled,
/// never blocks, and reports by queueing notices. Games use `WebSocket`, which ties one to the frame.
///
/// The implementation is slow to compile, so this header includes nothing of the project.
class WebSocketTransport {
 public:
  struct Notice {
    enum class Kind { Opened, Text, Binary, Closed, Failed };

    Kind kind = Kind::Failed;
    std::string data;  ///< The frame's bytes, the close reason, or what went wrong.
    std::uint16_t closeCode = 0;
  };

  /// The close code of a connection that ended without a close frame.
  static constexpr std::uint16_t kAbnormalClosure = 1006;
  /// A larger message fails the connection instead of being held in memory.
  static constexpr std::size_t kMaxMessageBytes = 16 << 20;

  /// Starts connecting to a "ws:" or "wss:" URL. TLS trusts the system's authorities and those in
  /// `extraAuthorityPem`. Every failure, a malformed URL included, comes as a `Failed` notice.
  static std::unique_ptr<WebSocketTransport> Connect(const std::string& url,
                                                     const std::string& extraAuthorityPem);

  virtual ~WebSocketTransport() = default;

  /// Does a bounded amount of the work that is ready; true when there was any.
  virtual bool Poll() = 0;
  /// What happened since the last call, in order. `Closed` or `Failed` is always the last notice.
  virtual std::vector<Notice> TakeNotices() = 0;

  /// Queues one message. Throws unless the connection is open.
  virtual void Send(std::string data, bool isText) = 0;
  /// Sends what is queued and then the close frame; abandons a connection that is not open yet.
  virtual void Close() = 0;
  /// Ends the connection at once with a `Failed` notice.
  virtual void Fail(const std::string& reason) = 0;

  virtual bool IsConnecting() const = 0;
  virtual bool HasUnsent() const = 0;
  virtual bool HasEnded() const = 0;
};

}  // namespace Platform
