/*
 * Keeps a player's preferences and personal details, and builds the named parts of player info for
 * replies and pushes. InfoPart maps a name to the function that makes the part, and each way of
 * asking for parts, by login, request or push, ends there through InfoParts. Preferences are one
 * JSON text per player, read through PreferencesOf, which also replaces a record that does not
 * read; so even a plain read may write to the database.
 */
#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"
#include "server/store/schema.h"

namespace Server {
namespace {

Json Basic(Request& request) {
  return {{"daily_check_in", CheckInState(request)},
          {"credit", CreditOf(request, request.Player())},
          {"USD", ToDollars(CentsOf(request, request.Player()))},
          {"IDP", request.game.Setting("/IDP")},
          {"gifts_switch", request.game.Setting("/gifts_switch")},
          {"IAP_items", Json::array()}};
}

Json Personal(Request& request) {
  // A subquery used as a value gives its first row, here the email of the latest redemption, or an
  // empty text when there is none.
  Json personal = request.db.Row(
      "SELECT nick, icon, sex, mobile, email, firebase_token,"
      "  (SELECT count(*) FROM redeems WHERE player = ?1) AS redeem_cnt,"
      "  ifnull((SELECT email FROM redeems WHERE player = ?1 ORDER BY id DESC), '') AS redeem_email "
      "FROM players WHERE id = ?1",
      request.Player());
  personal["invited"] = WasInvited(request, request.Player()) ? 1 : 0;
  return personal;
}

Json InfoPart(Request& request, const std::string& name) {
  if (name == "basic") return Basic(request);
  if (name == "personal") return Personal(request);
  if (name == "invite") return InviteInfo(request, request.Player());
  if (name == "invite_wakeup") return WakeUpInfo(request, request.Player());
  if (name == "rank_commision") return CommissionList(request, request.Player());
  if (name == "paypal_trial") return TrialInfo(request);
  if (name == "gifts" || name == "redeem_cashes") return RedeemRecords(request, name);
  // Null tells InfoParts to leave the name out, so an unknown name from a client is no error.
  return nullptr;
}

}  // namespace

Json PreferencesOf(Request& request) {
  const Json row = request.db.Row("SELECT preferences, uid FROM players WHERE id = ?", request.Player());
  const Json& record = row.at("preferences");
  // Parsing without exceptions gives a discarded value for broken text. That, a column that is not
  // text, and valid JSON such as [1] all fail the is_object test and count as damaged.
  Json preferences =
      record.is_string() ? Json::parse(record.get_ref<const std::string&>(), nullptr, false) : Json();
  if (preferences.is_object()) return preferences;

  request.db.Run(kDamagedRecords);
  // The copy has to come before the reset below, which overwrites the only other record of the old
  // text.
  request.db.Run(
      "INSERT INTO damaged_records SELECT id, 'preferences', preferences, ? FROM players WHERE id = ?",
      request.now, request.Player());
  request.db.Run("UPDATE players SET preferences = '{}' WHERE id = ?", request.Player());
  request.Note("[Server]The saved preferences of player " + row.at("uid").get<std::string>() +
               " do not read: they are kept in damaged_records, and the player starts them afresh");
  return Json::object();
}

void SavePreferences(Request& request) {
  const Json& changes = request.input.Object();
  Json preferences = PreferencesOf(request);
  // A replayed save must not undo a later one.
  if (request.input["data_ver"].Number() <= preferences.value("data_ver", 0.0)) return;

  // Taken before the merge, because the changes bring their own data_ver. With 5 stored and save 6
  // lost, save 7 is still merged, but the version stays 5.
  const Json keptVersion = preferences.value("data_ver", Json(0));
  // Merges at the top level only: a key that is not sent keeps its value, while a nested object
  // that is sent replaces the old one whole.
  preferences.update(changes);
  // Once a save of this link is lost, a later one must not carry a version past it: the next login would
  // then tell the game that the server holds what was lost.
  if (request.session.hasLostSave) preferences["data_ver"] = keptVersion;
  const std::string record = preferences.dump();
  // Measures the merged record, not the changes, so a small save can be refused when the stored
  // preferences are already large. The old record then stays.
  if (record.size() > kMaxMessageBytes) throw Refusal("PREFERENCES TOO LARGE");
  request.db.Run("UPDATE players SET preferences = ? WHERE id = ?", record, request.Player());
}

void GetPreferences(Request& request) {
  const std::string uid = request.input["uid"].Text();
  // An empty uid means the sender. An unknown one matches no player and is refused just like
  // somebody else's.
  if (!uid.empty() && request.db.Integer("SELECT id FROM players WHERE uid = ?", uid) != request.Player()) {
    throw Refusal("NOT ALLOWED");
  }
  request.Reply({{"preferences", PreferencesOf(request)}});
}

void SetPersonal(Request& request) {
  // The push token comes alone at every start, with the other members null or empty.
  const Input& input = request.input;
  // An empty text keeps the stored value, so a detail can be replaced here but not cleared.
  request.db.Run(
      "UPDATE players SET nick = iif(?1 = '', nick, ?1), icon = iif(?2 = '', icon, ?2),"
      "  sex = iif(?3 = '', sex, ?3), mobile = iif(?4 = '', mobile, ?4), email = iif(?5 = '', email, ?5),"
      "  firebase_token = iif(?6 = '', firebase_token, ?6) WHERE id = ?7",
      input["nick"].Text(), input["icon"].Text(), input["sex"].Text(), input["mobile"].Text(),
      input["email"].Text(), input["firebase_token"].Text(), request.Player());
  request.Reply();
}

Json InfoParts(Request& request, const std::vector<std::string>& names) {
  Json parts = Json::object();
  for (const std::string& name : names) {
    // A name that is repeated does not build its part again.
    if (parts.contains(name)) continue;
    Json part = InfoPart(request, name);
    if (!part.is_null()) parts[name] = std::move(part);
  }
  return parts;
}

Json InfoParts(Request& request, const Input& names) {
  std::vector<std::string> texts;
  for (const Input& name : names.List()) texts.push_back(name.Text());
  return InfoParts(request, texts);
}

void PushInfo(Request& request, const std::vector<std::string>& names) {
  request.Push(request.Player(), "S2C_info", InfoParts(request, names));
}

void Info(Request& request) {
  const Json parts = InfoParts(request, request.input["fields"]);
  // Goes out before the extra pushes, which depend on the parts that were really built and not on
  // the names asked for.
  request.Reply(parts);
  // The screens that ask for these two parts also show a second one, which they never ask for.
  if (parts.contains("paypal_trial")) PushInfo(request, {"invite"});
  if (parts.contains("rank_commision")) PushInfo(request, {"invite_wakeup"});
}

}  // namespace Server
