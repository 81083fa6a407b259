#pragma once

#include <variant>

#include "app/protocol/balance.h"

namespace ProjectApp {

/// The requests for diamonds and dollars that the server has yet to hear, oldest first. They are kept in the
/// stored settings, so that a quit, a restart or a crash loses none: what a run leaves goes out at the next
/// login, in order. A request that the link has taken waits for its reply, and only in memory: should that
/// say that the server cannot save just now (its disk is full), it waits again, for the next login; any other
/// reply, or the end of its link, and it is forgotten, so none is paid twice.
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
  /// At a login: forgets the requests that the link before took and never answered, for they may have been
  /// paid, and sends the waiting ones.
  void OnLogin();
  /// The server answers a relogin with its reply and then the balances, which answer no request of ours.
  void ExpectBalances() { m_isBalancesExpected = true; }
  /// The server answers a link's requests in order, and sends balances of its own only without an "err".
  void Answer(const Protocol::S2C_update_credit& reply);
  void Answer(const Protocol::S2C_update_usd& reply);

  bool IsEmpty() const { return m_waiting.empty(); }

 private:
  struct Waiting {
    Request request;
    bool isHeld = false;
  };

  /// Sends the waiting ones in order, and stops at the first that the link refuses.
  void SendDue();
  /// Settles the oldest unanswered request of that type.
  template <class Message>
  void Settle(const std::string& err);
  void Store() const;

  std::vector<Waiting> m_waiting;
  /// Taken by the link and not yet answered, oldest first.
  std::vector<Request> m_unanswered;
  bool m_isBalancesExpected = false;
};

}  // namespace ProjectApp
