#include "tools/fuzz/conversation.h"

#include <sstream>

#include "server/game_data.h"
#include "server/game_service.h"
#include "server/store/database.h"

namespace Fuzz {
namespace {

using namespace Server;

constexpr std::int64_t kNow = 1'800'000'000;

struct Client final : Peer {
  void Send(const std::string& json) override { inbox.push_back(json); }
  void Close() override {}

  std::vector<std::string> inbox;
};

/// Names the hashes, which spares the server from sending the tables.
std::string LoginRequest(const GameData& data) {
  return Json{{"type", "C2S_reg_login"},
              {"data",
               {{"ver_code", 1},
                {"crypt_info", {{"umid", "ann"}}},
                {"conf_hash", data.confHash},
                {"game_settings_info", {{"hash", data.tablesHash}}}}}}
      .dump();
}

/// A rich player who has just logged in, built once. Each conversation starts from a copy of it: the database
/// put back from its image, the service with its random numbers where the login left them, and the link with
/// its session. Nothing else outlives a conversation.
struct LoggedIn {
  LoggedIn()
      : data(SOURCE_ASSETS_DIR, R"({"new_player": {"credit": 500000, "USD": 50}})"),
        database(Database::kInMemory),
        service(data, database,
                {.clock = [] { return kNow; },
                 .seed = 1,
                 .log = [this](const std::string& line) { failures.push_back(line); }}) {
    service.Join(client);
    service.Receive(client, LoginRequest(data));
    image = database.Image();
    session = client.session;
    replies = client.inbox;
  }

  GameData data;
  Database database;
  std::vector<std::string> failures;
  GameService service;
  Client client;
  std::string image;
  Session session;
  std::vector<std::string> replies;
};

}  // namespace

Conversation Converse(const std::string& requests) {
  static LoggedIn& start = *new LoggedIn();

  start.database.Restore(start.image);
  start.client.session = start.session;
  start.client.inbox = start.replies;
  const std::vector<std::string> loginFailures = start.failures;
  // Copied, the service speaks to the same database and link.
  GameService service = start.service;
  std::istringstream lines(requests);
  for (std::string line; std::getline(lines, line);) service.Receive(start.client, line);

  Conversation result;
  result.replies = std::exchange(start.client.inbox, {});
  result.failures = std::exchange(start.failures, loginFailures);
  result.areBooksSound =
      start.database.Integer(
          "SELECT count(*) FROM players WHERE credit < 0 OR cents < 0 OR"
          "  credit <> (SELECT total(change) FROM ledger WHERE player = id AND currency = 'credit') OR"
          "  cents <> (SELECT total(change) FROM ledger WHERE player = id AND currency = 'cents')") == 0;
  return result;
}

}  // namespace Fuzz
