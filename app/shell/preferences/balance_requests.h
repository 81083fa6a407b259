#pragma once

#include <cstdint>
#include <random>
#include <variant>

#include "app/protocol/balance.h"

namespace ProjectApp {

/// The requests for diamonds and dollars, each kept from the moment it is made until its own answer arrives.
/// They are kept in the stored settings, so that a quit, a restart or a crash loses none, and each carries a
/// number unique on the device, which the server's answer carries back. The number is drawn at random, not
/// counted: a copy of the data folder on another phone, or a kill before a full disk took the last writes,
/// starts from stored settings older than the numbers already paid, and a counter would give those again.
///
/// A request waits, and goes out later in order, when the link refuses it; when the server cannot save just
/// now (as on a full disk), until the next login or until the server pays something again; when it waited and
/// the server refused it for its pace, until a minute has passed; and when its link ended before the answer
/// came, until the next login. That last one may have been paid, so it goes again only to a server that has
/// shown that it knows the numbers, by answering one; from a server that ignores them it is forgotten, as a
/// request that the server answered otherwise is, so that none is paid twice. When the run has not yet seen
/// which it is, the login asks for a change of no diamonds, whose answer shows it.
///
/// A reward that the game records as taken before its flow books it is held here from the moment it is
/// taken: booked in this run, it goes out then; left unbooked, it goes out at the next start.
class BalanceRequests {
 public:
  using Request = std::variant<Protocol::C2S_update_credit, Protocol::C2S_update_usd>;

  /// Seconds after which a request that the server refused for its pace goes again.
  static constexpr float kPaceRetrySeconds = 60;
  /// The server recognises a request sent again for 30 days. One whose first send is older is not sent again.
  static constexpr std::int64_t kLongestResendSeconds = 27LL * 24 * 60 * 60;

  /// Takes up what an earlier run left. A stored list that cannot be read is logged and dropped.
  void Load();
  /// Numbers it and sends it, unless older ones wait for the pace; or keeps it, when the link refuses. A
  /// request held for the same reward is sent in its place.
  void Send(Request request);
  /// Keeps it without sending it, until `Send` books the same reward or the run ends.
  void Hold(Request request);
  /// At a login: sends the waiting requests in order, and those of the link before that never came back
  /// when the server is known to recognise them.
  void OnLogin();
  /// The server answers a relogin with its reply and then the balances, which answer no request of ours.
  void ExpectBalances() { m_isBalancesExpected = true; }
  void Answer(const Protocol::S2C_update_credit& reply);
  void Answer(const Protocol::S2C_update_usd& reply);
  /// Some wait for the pace: `RetryPaced` sends them.
  bool IsPaced() const;
  void RetryPaced();

  bool IsEmpty() const { return m_requests.empty(); }

 private:
  enum class Stage {
    kHeld,
    /// Goes with the next send.
    kDue,
    /// Refused by the server for now: goes at the next login, or once the server pays again.
    kCannotSave,
    /// Refused for the pace after it had waited.
    kPaced,
    /// Taken by the link, and not answered yet.
    kSent,
    /// Taken by a link that ended before the answer came: perhaps paid.
    kUnanswered,
  };
  struct Entry {
    Request request;
    std::int64_t id = 0;
    Stage stage = Stage::kDue;
    /// It did not go out at once, so a refusal for its pace is not its fault.
    bool hasWaited = false;
    /// Server time of its first send; 0 until then.
    std::int64_t firstSent = 0;
    /// Changes nothing, and only asks whether the server answers numbers; it is not stored.
    bool isProbe = false;
  };
  enum class Echo { kUnknown, kYes, kNo };

  std::int64_t NextId();
  void Add(Request request, Stage stage);
  /// Sends the due ones in order, and stops at the first that the link refuses.
  void SendDue();
  /// Makes those of that stage due.
  void Wake(Stage stage);
  /// Learns whether the server echoes numbers, and what follows from that.
  void LearnEcho(Echo echo);
  template <class Message, class Reply>
  void Settle(const Reply& reply);
  void Store() const;

  std::vector<Entry> m_requests;
  std::mt19937_64 m_random{std::random_device()()};
  Echo m_echo = Echo::kUnknown;
  bool m_isBalancesExpected = false;
};

}  // namespace ProjectApp
