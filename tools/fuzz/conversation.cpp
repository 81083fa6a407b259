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

}  // namespace

Conversation Converse(const std::string& requests) {
  static const GameData data(SOURCE_ASSETS_DIR, R"({"new_player": {"credit": 500000, "USD": 50}})");
  static const std::string login = LoginRequest(data);

  Conversation result;
  Database database(Database::kInMemory);
  Client client;
  GameService service(data, database,
                      {.clock = [] { return kNow; },
                       .seed = 1,
                       .log = [&](const std::string& line) { result.failures.push_back(line); }});
  service.Join(client);
  service.Receive(client, login);
  std::istringstream lines(requests);
  for (std::string line; std::getline(lines, line);) service.Receive(client, line);

  result.replies = std::move(client.inbox);
  result.areBooksSound =
      database.Integer(
          "SELECT count(*) FROM players WHERE credit < 0 OR cents < 0 OR"
          "  credit <> (SELECT total(change) FROM ledger WHERE player = id AND currency = 'credit') OR"
          "  cents <> (SELECT total(change) FROM ledger WHERE player = id AND currency = 'cents')") == 0;
  return result;
}

}  // namespace Fuzz
