#pragma once

#include <variant>

#include "app/protocol/balance.h"

namespace ProjectApp {

/// The requests for diamonds and dollars that the server has yet to hear, oldest first. They are kept in the
/// stored settings, so that a quit, a restart or a crash loses none: what a run leaves goes out at the next
/// login, in order. A request that the link has taken is forgotten, so none is sent twice.
///
/// A reward that the game records as taken before its flow books it is held here from the moment it is
/// taken: booked in this run, it goes out then; left unbooked, it goes out at the next start.
class BalanceRequests {
 public:
  using Request = std::variant<Protocol::C2S_update_credit, Protocol::C2S_update_usd>;

  /// Takes up what an earlier run left; all of it is due. A stored list that cannot be read is logged and
  /// dropped.
  void Load();
  /// Sends it, after any that wait; or keeps it, when the link refuses. A request held for the same reward is
  /// sent in its place.
  void Send(const Request& request);
  /// Keeps it without sending it, until `Send` books the same reward or the run ends.
  void Hold(const Request& request);
  /// Sends the waiting ones in order, and stops at the first that the link refuses.
  void SendDue();

  bool IsEmpty() const { return m_waiting.empty(); }

 private:
  struct Waiting {
    Request request;
    bool isHeld = false;
  };

  void Store() const;

  std::vector<Waiting> m_waiting;
};

}  // namespace ProjectApp
