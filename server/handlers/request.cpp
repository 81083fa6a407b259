/*
 * Checks a client's JSON as a handler reads it and gathers what the handler wants sent. The typed
 * readers of an Input test the value through Require, which refuses the request on a mismatch.
 * Replies and pushes only join one outbox, in call order; nothing is sent from here.
 */
#include "server/handlers/request.h"

#include <cmath>
#include <limits>

namespace Server {
namespace {

void Require(bool wellFormed) {
  if (!wellFormed) throw Refusal(kBadRequest);
}

}  // namespace

Input Input::operator[](const char* member) const {
  // Static because the returned Input keeps a reference, which must outlive this call.
  static const Json kAbsent;
  // A null yields itself, so a chain of lookups through an absent member ends in null instead of a
  // refusal.
  if (IsNull()) return *this;
  const auto found = Object().find(member);
  return Input(found == m_value.end() ? kAbsent : *found);
}

std::string Input::Text(std::size_t maxBytes) const {
  if (IsNull()) return {};
  Require(m_value.is_string());
  const auto& text = m_value.get_ref<const std::string&>();
  Require(text.size() <= maxBytes);
  return text;
}

bool Input::Flag() const {
  Require(IsNull() || m_value.is_boolean());
  return m_value == true;
}

std::int32_t Input::Integer() const {
  const double number = Number();
  // The range is tested before the cast, which would be undefined beyond it. 3.0 is refused as no
  // integer, and -2147483648 because its size is one above the limit.
  Require(m_value.is_number_integer() && std::abs(number) <= std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(number);
}

double Input::Number() const {
  Require(m_value.is_number());
  return m_value.get<double>();
}

std::vector<Input> Input::List() const {
  Require(IsNull() || m_value.is_array());
  std::vector<Input> items;
  // A null has nothing to iterate and gives an empty list. The items refer into this value and
  // must not outlive it.
  for (const Json& item : m_value) items.emplace_back(item);
  return items;
}

const Json& Input::Object() const {
  Require(m_value.is_object());
  return m_value;
}

Request::Request(const GameData& gameData, Database& database, std::mt19937_64& random, std::int64_t time,
                 Session senderSession, const Json& data, std::string replyType)
    : game(gameData),
      db(database),
      now(time),
      input(data),
      session(std::move(senderSession)),
      m_random(random),
      m_replyType(std::move(replyType)) {}

void Request::Reply(Json data) {
  if (requestId) data["request_id"] = requestId;
  Push(Player(), m_replyType, std::move(data));
}

void Request::Push(PlayerId recipient, std::string type, Json data) {
  m_outbox.push_back({recipient, std::move(type), std::move(data)});
}

void Request::PushState(PlayerId recipient, std::string_view state, std::string type, Json data) {
  m_outbox.push_back({recipient, std::move(type), std::move(data), state});
}

std::int64_t Request::RandomBelow(std::int64_t count) {
  // Both bounds are inclusive, so `count` must be at least 1.
  return std::uniform_int_distribution<std::int64_t>(0, count - 1)(m_random);
}

// With an offset of 8 hours and `now` at 57600, the sum is 86400 and the day is 1; StartOfToday
// then gives 86400 - 28800 = 57600.
std::int64_t Request::Today() const { return (now + ZoneOffset()) / kSecondsPerDay; }

std::int64_t Request::StartOfToday() const { return Today() * kSecondsPerDay - ZoneOffset(); }

std::int64_t Request::ZoneOffset() const {
  return db.Integer("SELECT tz FROM players WHERE id = ?", Player()) * kSecondsPerHour;
}

}  // namespace Server
