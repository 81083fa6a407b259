#pragma once

#include <variant>

#include "app/protocol/balance.h"

namespace ProjectApp {

/// The requests for diamonds and dollars that the server has yet to hear, oldest first. They are kept in the
/// stored settings, so that a quit, a restart or a crash loses none: what a run leaves goes out at the next
/// login, in order. A request that the link has taken is forgotten, so none is sent twice.
class BalanceRequests {
 public:
  using Request = std::variant<Protocol::C2S_update_credit, Protocol::C2S_update_usd>;

  /// Takes up what an earlier run left; all of it is due. A stored list that cannot be read is logged and
  /// dropped.
  void Load();
  /// Sends it, after any that wait; or keeps it, when the link refuses.
  void Send(const Request& request);
  /// Sends the waiting ones in order, and stops at the first that the link refuses.
  void SendDue();

  bool IsEmpty() const { return m_waiting.empty(); }

 private:
  void Store() const;

  std::vector<Request> m_waiting;
};

}  // namespace ProjectApp
