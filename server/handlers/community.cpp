#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

constexpr std::size_t kRankingLength = 100;
/// The one announcement that the game makes, followed by the name that its player goes by.
constexpr std::string_view kCheckInAnnouncement = "Check In/";

/// Every player's name, picture and score, best first, without those whose score does not read.
Json Standings(Request& request, const std::string& ranking) {
  if (ranking != "credit" && ranking != "max_score" && ranking != "commission") {
    throw Refusal("NO SUCH RANKING");
  }
  return request.db.Rows(
      "SELECT id, shown_name AS name, icon, max(0, min(?1, CASE ?2"
      "    WHEN 'credit' THEN credit"
      "    WHEN 'max_score' THEN CAST(ifnull(preferences ->> 'max_score', 0) AS INTEGER)"
      "    ELSE (SELECT ifnull(sum(collected), 0) FROM friendships WHERE inviter = id) END)) AS score "
      "FROM players WHERE iif(?2 = 'max_score', json_valid(preferences),"
      "  ?2 <> 'credit' OR typeof(credit) = 'integer') ORDER BY score DESC, id",
      kMaxBalance, ranking);
}

}  // namespace

/// Relays a check-in, once for each that the sender has made, and in their own name only.
void Broadcast(Request& request) {
  const std::string name =
      request.db.Row("SELECT shown_name FROM players WHERE id = ?", request.Player()).front();
  const std::string text = std::string(kCheckInAnnouncement) + name;
  // Any name that the server takes is announced, the longest nickname too.
  if (request.input["msg"]["def"].Text(kCheckInAnnouncement.size() + Input::kMaxTextBytes) != text) {
    throw Refusal("NOT AN ANNOUNCEMENT");
  }
  ClaimCheckInAnnouncement(request);
  request.Push(Request::kEveryone, "S2C_broadcast", {{"pri", 0}, {"msg", {{"def", text}}}, {"pg", ""}});
}

/// There is one season, which never ends.
void Ranking(Request& request) {
  const bool personalOnly = request.input["personal_only"].Flag();
  Json leaders = Json::array();
  Json personal;
  int place = 0;
  for (Json& row : Standings(request, request.input["name"].Text())) {
    const bool isSender = row.at("id") == request.Player();
    row.erase("id");
    row.update({{"num", ++place}, {"change_num", 0}, {"sub_score", 0}});
    if (isSender) personal = row;
    if (!personalOnly && leaders.size() < kRankingLength) leaders.push_back(row);
  }
  request.Reply({{"next_season_time", 0},
                 {"cur_season", {{"num", "1"}, {"ranking", leaders}, {"personal_ranking", personal}}},
                 {"pre_season", {{"num", "0"}, {"ranking", Json::array()}}}});
}

}  // namespace Server
