#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Server {

/// A player's row in the database; 0 is nobody.
using PlayerId = std::int64_t;

/// The longest message that a client may send, and the largest save record that it may build up.
constexpr std::size_t kMaxMessageBytes = 128 * 1024;

/// What the server remembers about one link.
struct Session {
  /// "http://host:port" as the client named it on a plain link; empty on a secure one.
  std::string httpOrigin;
  /// 0 until the login.
  PlayerId player = 0;
  /// A login has been answered, perhaps with a refusal that the game keeps showing. Such a link is not closed
  /// for being slow to log in, but it still gives way on a full server.
  bool loginAnswered = false;
  /// An install referrer that came before the login.
  std::string referrer;
  /// A save without a reply could not be written. The game takes it for kept, so once a write succeeds again
  /// the link is ended: the game then logs in again, which tells it what the server lacks.
  bool hasLostSave = false;
};

/// One client as the game sees it, whatever carries its messages.
class Peer {
 public:
  virtual ~Peer() = default;

  /// Queues a message. Like `Close`, it must not call back into the service.
  virtual void Send(const std::string& json) = 0;
  /// Queues a message that carries only the newest state of its kind, such as a balance. A link that cannot
  /// deliver at once may let it take the place of one of its kind that still waits there.
  virtual void SendState(const std::string& json, std::string_view /*kind*/) { Send(json); }
  /// Ends the link after what has been queued.
  virtual void Close() = 0;

  Session session;
};

/// The side of the game that a transport talks to.
class MessageSink {
 public:
  virtual ~MessageSink() = default;

  /// The peer must stay alive until it has left.
  virtual void Join(Peer& peer) = 0;
  /// Takes any bytes at all and never throws on their account.
  virtual void Receive(Peer& peer, const std::string& message) = 0;
  virtual void Leave(Peer& peer) = 0;
};

}  // namespace Server
