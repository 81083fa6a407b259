#include <algorithm>

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

/// Without the characters that are easily taken for one another.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kCodeLength = 6;
constexpr int kWestmostZone = -12;
constexpr int kEastmostZone = 14;
/// Heartbeats come every 6 s; a longer gap than this was not spent playing.
constexpr std::int64_t kLongestCountedGap = 30;

/// The update to offer to this version of the game, or null. Refuses a login that has to wait or update.
Json AdmitVersion(const Request& request) {
  const Json& rules = request.game.Setting("/login");
  const std::int64_t wait = rules.at("opens_at").get<std::int64_t>() - request.now;
  if (wait > 0) throw Refusal("RELOGIN MUST DELAY", {{"must_delay", wait}});

  const int version = request.input["ver_code"].Integer();
  const bool required = version < rules.at("min_ver_code");
  if (!required && version >= rules.at("latest_ver_code")) return nullptr;
  Json update = rules.at("update");
  update["must"] = required;
  update["pg"] = request.input["pg"].Text();
  if (required) throw Refusal("MUST UPDATE", {{"update", update}});
  return update;
}

/// The user id in the request is public, so it never decides who logs in.
std::string DeviceId(const Input& identity) {
  for (const char* source : {"umid", "aid"}) {
    const std::string id = identity[source].Text();
    if (!id.empty()) return source + (":" + id);
  }
  throw Refusal("NO DEVICE ID");
}

std::string NewInviteCode(Request& request) {
  std::string code(kCodeLength, ' ');
  do {
    for (char& character : code) character = kCodeAlphabet[request.RandomBelow(kCodeAlphabet.size())];
  } while (request.db.Integer("SELECT id FROM players WHERE invite_code = ?", code));
  return code;
}

PlayerId FindOrRegister(Request& request) {
  const std::string device = DeviceId(request.input["crypt_info"]);
  if (const PlayerId known = request.db.Integer("SELECT id FROM players WHERE device = ?", device)) {
    return known;
  }
  if (!request.writable) throw Refusal(kCannotSave);
  const Input zone = request.input["info"]["tz"];
  const PlayerId player = request.db.Integer(
      "INSERT INTO players (device, invite_code, reg_time, tz) VALUES (?, ?, ?, ?) RETURNING id", device,
      NewInviteCode(request), request.now,
      zone.IsNull() ? 0 : std::clamp(zone.Integer(), kWestmostZone, kEastmostZone));
  ChangeCredit(request, player, request.game.Setting("/new_player/credit"), "new_player");
  ChangeCents(request, player, ToCents(request.game.Setting("/new_player/USD")), "new_player");
  return player;
}

/// Adds the operation config and the game settings, each only when the client's copy is not current.
void AddDocuments(const Request& request, Json& reply) {
  const GameData& game = request.game;
  reply["conf_hash"] = game.confHash;
  reply["conf"] = request.input["conf_hash"].Text() == game.confHash ? Json() : game.Setting("/conf");

  const bool secure = request.session.httpOrigin.empty();
  const bool current = request.input["game_settings_info"]["hash"].Text() == game.tablesHash;
  reply["game_settings_url"] = secure ? "" : request.session.httpOrigin + game.tablesPath;
  reply["game_settings_info"] = {{"hash", game.tablesHash},
                                 {"zip", secure && !current ? game.tablesZip : ""},
                                 {"cur_ver", current ? 1 : 0},
                                 {"latest_ver", 1}};
}

}  // namespace

void Login(Request& request) {
  const Json update = AdmitVersion(request);
  const PlayerId player = request.session.player = FindOrRegister(request);
  const bool relogin = request.input["relogin"].Flag();

  Json preferences = PreferencesOf(request);
  preferences["offline_timestamp"] = request.db.Integer("SELECT last_seen FROM players WHERE id = ?", player);

  Json reply = request.db.Row(
      "UPDATE players SET login_cnt = login_cnt + 1, login_days = login_days + (login_day < ?1),"
      "  login_day = max(login_day, ?1), start_day = iif(?2, start_day, max(start_day, ?1)), last_seen = ?3 "
      "WHERE id = ?4 RETURNING uid, login_cnt, login_days, invite_code, reg_time, tz",
      request.Today(), relogin ? 1 : 0, request.now, player);
  KeepReferrer(request);
  // A game that is still running may yet ask for its check-in reward; and none is paid that cannot be kept.
  if (!relogin && request.writable) SettleCheckIns(request);

  reply["now"] = request.now;
  reply["update"] = update;
  reply["preferences"] = preferences;
  reply["gifts_credit_exchange_rate"] = request.game.Setting("/gifts_credit_exchange_rate");
  reply.update(InfoParts(request, {"basic", "personal", "invite_wakeup"}));
  reply["extra_fields"] = InfoParts(request, request.input["extra_fields"]);
  AddDocuments(request, reply);
  request.Reply(reply);
  // The game takes its balances from its first login only, and may have missed a change since.
  if (relogin) PushBalances(request, player);
}

void Heartbeat(Request& request) {
  request.db.Run(
      "UPDATE players SET online_time = online_time + iif(?1 - last_seen BETWEEN 0 AND ?2, ?1 - last_seen, "
      "0),"
      "  last_seen = ?1 WHERE id = ?3",
      request.now, kLongestCountedGap, request.Player());
  request.Reply({{"time", request.now}});
}

}  // namespace Server
