/*
 * Lets tests drive the game service in-process, without sockets or threads. A TestPlayer registers
 * itself as a peer, hands request texts to the service and collects what the service sends in its
 * inbox; Try, Ask and Info are built on that round trip. ServiceTest owns the settings, the
 * database, the clock and the service, and LogIn adds a player to them. When a test ends, TearDown
 * checks that nothing was logged as a failure and that the balances match the ledger.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "server/game_data.h"
#include "server/game_service.h"
#include "server/store/database.h"

namespace Server {

/// Noon UTC.
constexpr std::int64_t kStartTime = 20000 * 86400LL + 43200;
constexpr std::int64_t kDay = 86400;

inline std::string Message(const std::string& name, const Json& data = Json::object()) {
  return Json{{"type", "C2S_" + name}, {"data", data}}.dump();
}

// The device name decides the account, so logging in twice with one name gives two clients of one
// player.
inline Json LoginData(const std::string& device) {
  return {{"ver_code", 1}, {"crypt_info", {{"umid", device}}}, {"extra_fields", {"invite_wakeup", "invite"}}};
}

/// A client without a socket.
class TestPlayer final : public Peer {
 public:
  // Joining here and leaving in the destructor keeps the service from holding a peer that is gone,
  // provided that the service outlives the player.
  explicit TestPlayer(GameService& service) : m_service(service) { service.Join(*this); }
  ~TestPlayer() override { m_service.Leave(*this); }

  void Send(const std::string& json) override { inbox.push_back(Json::parse(json)); }
  void Close() override { closed = true; }

  /// Empties the inbox first.
  void Tell(const std::string& text) {
    inbox.clear();
    m_service.Receive(*this, text);
  }

  /// The "err" of the reply: empty on success.
  std::string Try(const std::string& name, const Json& data = Json::object()) {
    Tell(Message(name, data));
    return Received("S2C_" + name).at("err");
  }

  /// The "data" of a reply that must succeed.
  Json Ask(const std::string& name, const Json& data = Json::object()) {
    // A refusal is reported with the request's name, but the test goes on.
    EXPECT_EQ(Try(name, data), "") << name;
    return Received("S2C_" + name).at("data");
  }

  // The first message of that type; a missing one throws with the whole inbox in the text.
  Json Received(const std::string& type) const {
    for (const Json& message : inbox) {
      if (message.at("type") == type) return message;
    }
    throw std::runtime_error("No " + type + " in " + Json(inbox).dump());
  }

  std::vector<std::string> Types() const {
    std::vector<std::string> types;
    for (const Json& message : inbox) types.push_back(message.at("type"));
    return types;
  }

  Json Info(const std::string& part) { return Ask("info", {{"fields", {part}}}).at(part); }
  std::int64_t Credit() { return Info("basic").at("credit"); }
  double Usd() { return Info("basic").at("USD"); }

  std::string TryGain(int change, const std::string& table, int row, const std::string& field) {
    return Try("update_credit", {{"change", change}, {"conf_pos", {table, row, field}}});
  }

  std::vector<Json> inbox;
  Json login;
  bool closed = false;

 private:
  GameService& m_service;
};

/// The shipped settings and tables over a database in memory, on a clock that the test moves.
class ServiceTest : public testing::Test {
 protected:
  // The fixed seed makes random draws repeatable, and each line the service logs is kept as a
  // failure for TearDown.
  ServiceTest()
      : service(data, database,
                {.clock = [this] { return now; },
                 .seed = 1,
                 .log = [this](const std::string& line) { failures.push_back(line); }}) {}

  void TearDown() override {
    // A test that provokes a failure on purpose must empty this list itself.
    EXPECT_THAT(failures, testing::IsEmpty());
    // SQLite's total() gives 0 where there are no rows, so a player without ledger entries must
    // have a balance of zero.
    EXPECT_EQ(
        database.Integer(
            "SELECT count(*) FROM players WHERE"
            "  credit <> (SELECT total(change) FROM ledger WHERE player = id AND currency = 'credit') OR"
            "  cents <> (SELECT total(change) FROM ledger WHERE player = id AND currency = 'cents')"),
        0)
        << "a balance differs from its ledger";
  }

  // A merge patch changes the members it names and leaves the rest; a null removes one.
  void Configure(const char* patch) { data.settings.merge_patch(Json::parse(patch)); }

  TestPlayer& Connect() { return players.emplace_back(service); }

  TestPlayer& LogIn(const std::string& device, const Json& changes = Json::object()) {
    TestPlayer& player = Connect();
    Json request = LoginData(device);
    request.merge_patch(changes);
    player.login = player.Ask("reg_login", request);
    return player;
  }

  /// The first row of a table in which a field has a value.
  int RowWith(const char* table, const char* field, const Json& value) const {
    // A value that is in no row ends in an exception from at(), not in an endless loop.
    int row = 0;
    while (data.tables.at(table).at(row).at(field) != value) ++row;
    return row;
  }

  int Cell(const char* table, int row, const char* field) const {
    return data.tables.at(table).at(row).at(field);
  }

  std::int64_t now = kStartTime;
  std::vector<std::string> failures;
  GameData data{SOURCE_ASSETS_DIR, ""};
  Database database{Database::kInMemory};
  GameService service;
  // A deque keeps references valid as it grows at the end, and the service knows players by
  // reference. Declared last, it is destroyed first, while the service can still be told that they
  // leave.
  std::deque<TestPlayer> players;
};

}  // namespace Server
