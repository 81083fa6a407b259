#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/game_data.h"
#include "server/session.h"
#include "server/store/database.h"

namespace Server {

constexpr const char* kBadRequest = "BAD REQUEST";
/// The database cannot be written just now, as on a full disk.
constexpr const char* kCannotSave = "CANNOT SAVE NOW";
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// Thrown by a handler to say no. The text becomes the reply's "err", which some screens show as it is.
struct Refusal : std::runtime_error {
  explicit Refusal(const char* error, Json replyData = nullptr)
      : std::runtime_error(error), data(std::move(replyData)) {}
  Json data;
};

/// A value from a client. Reading it as what it is not refuses the request; a member that is absent or null
/// reads as empty text, false or an empty list, but never as a number.
class Input {
 public:
  static constexpr std::size_t kMaxTextBytes = 512;

  explicit Input(const Json& value) : m_value(value) {}

  Input operator[](const char* member) const;
  bool IsNull() const { return m_value.is_null(); }
  std::string Text(std::size_t maxBytes = kMaxTextBytes) const;
  bool Flag() const;
  std::int32_t Integer() const;
  double Number() const;
  std::vector<Input> List() const;
  const Json& Object() const;

 private:
  const Json& m_value;
};

/// One message being handled: what it says, all that a handler may use, and what is to be sent once its
/// transaction has committed.
class Request {
 public:
  static constexpr PlayerId kEveryone = -1;

  struct Outgoing {
    PlayerId recipient;
    std::string type;
    Json data;
    /// Names the state that the message carries in full, when it carries nothing else.
    std::string_view state = {};
  };

  Request(const GameData& gameData, Database& database, std::mt19937_64& random, std::int64_t time,
          Session senderSession, const Json& data, std::string replyType);

  PlayerId Player() const { return session.player; }

  /// Messages leave in the order of these calls. The reply carries the request's number, if it has one.
  void Reply(Json data = Json::object());
  /// Reaches the recipient only if they are connected.
  void Push(PlayerId recipient, std::string type, Json data);
  /// A push that carries only the newest state of a kind and answers nothing, such as the balances. While one
  /// waits for a slow link with nothing but such pushes behind it, a newer one of its kind takes its place.
  /// `state` names the kind and lives as long as the program.
  void PushState(PlayerId recipient, std::string_view state, std::string type, Json data);
  const std::vector<Outgoing>& Outbox() const { return m_outbox; }

  /// A line for the server's log, written once the request has been handled.
  void Note(std::string line) { m_notes.push_back(std::move(line)); }
  const std::vector<std::string>& Notes() const { return m_notes; }

  /// Uniform in 0 to `count` - 1.
  std::int64_t RandomBelow(std::int64_t count);

  /// The number of the current day in the player's time zone, and the time at which it began.
  std::int64_t Today() const;
  std::int64_t StartOfToday() const;

  const GameData& game;
  Database& db;
  const std::int64_t now;
  const Input input;
  /// Replaces the link's own when the request succeeds.
  Session session;
  /// The game's number for a balance request, which its reply carries back; 0 when it gave none.
  std::int64_t requestId = 0;
  /// False while the database cannot be written: whatever the handler writes is then undone, so it serves
  /// what it can without them and refuses what must be kept.
  bool writable = true;

 private:
  std::int64_t ZoneOffset() const;

  std::mt19937_64& m_random;
  std::string m_replyType;
  std::vector<Outgoing> m_outbox;
  std::vector<std::string> m_notes;
};

}  // namespace Server
