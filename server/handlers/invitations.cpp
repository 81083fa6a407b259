/*
 * Ties each invited player to their inviter by a row in friendships, and pays both sides for it.
 * Entering a code inserts the row and rewards the two players; the friend's later catches raise
 * earned on that row, and the inviter collects what is pending. A friend counts as active by the
 * later of two times, last seen and last woken. The functions that build info parts serve both the
 * requests in profile.cpp and the pushes from here, which read the database again and so must
 * follow the writes that they report.
 */
#include <cctype>
#include <set>

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

/// Codes are typed or pasted by hand, so case and blanks do not matter.
std::string NormalisedCode(const std::string& typed) {
  std::string code;
  // The characters are unsigned because isspace and toupper are undefined for negative values. A
  // typed " ab2 cd3" becomes "AB2CD3", which can be compared exactly, as login.cpp makes codes
  // from capitals and digits only.
  for (const unsigned char character : typed) {
    if (!std::isspace(character)) code += static_cast<char>(std::toupper(character));
  }
  return code;
}

/// A friend who has played or been woken since this time is active.
std::int64_t ActiveSince(const Request& request) {
  // The setting may hold a fraction: 1.5 hours puts the limit 5400 seconds before now.
  const double hours = request.game.Setting("/commission/active_hours");
  return request.now - static_cast<std::int64_t>(hours * kSecondsPerHour);
}

// Counts diamonds only, so a reward that RewardInviter paid in cash does not show here. The
// friend's own reward has the reason "invited" and is not counted either.
std::int64_t InviteCreditEarned(Request& request, PlayerId inviter) {
  return request.db.Integer(
      "SELECT sum(change) FROM ledger WHERE player = ? AND currency = 'credit' AND reason = 'invite'",
      inviter);
}

// Takes the inviter as an argument, since the sender is often the friend whose action changed the
// inviter's figures.
void PushFriends(Request& request, PlayerId inviter) {
  request.PushState(inviter, "friends", "S2C_info",
                    {{"invite", InviteInfo(request, inviter)},
                     {"invite_wakeup", WakeUpInfo(request, inviter)},
                     {"rank_commision", CommissionList(request, inviter)}});
}

/// Pays what the invitation screen promises: cash while gifts are on, diamonds otherwise.
void RewardInviter(Request& request, PlayerId inviter) {
  if (request.game.Setting("/gifts_switch") == true) {
    ChangeCents(request, inviter, ToCents(request.game.Setting("/conf/invite/USD")), "invite");
  } else {
    ChangeCredit(request, inviter, request.game.Setting("/conf/invite/credit"), "invite");
  }
  PushBalances(request, inviter);
  PushFriends(request, inviter);
}

}  // namespace

void EnterInviteCode(Request& request) {
  const PlayerId player = request.Player();
  const PlayerId inviter = request.db.Integer("SELECT id FROM players WHERE invite_code = ?",
                                              NormalisedCode(request.input["code"].Text()));
  // Comes before the checks of the code, so a player who was already invited gets this refusal
  // even for a code that does not exist.
  if (WasInvited(request, player)) throw Refusal("ALREADY INVITED");
  if (!inviter) throw Refusal("NO SUCH CODE");
  if (inviter == player) throw Refusal("THAT IS YOUR OWN CODE");
  // Or two players would pay each other for their friendship, and commission for each other's catches.
  if (request.db.Integer("SELECT count(*) FROM friendships WHERE friend = ? AND inviter = ?", inviter,
                         player)) {
    throw Refusal("YOU INVITED THAT PLAYER");
  }

  // The row must be in place before RewardInviter runs, because the lists pushed to the inviter
  // are read from it.
  request.db.Run("INSERT INTO friendships (friend, inviter, time) VALUES (?, ?, ?)", player, inviter,
                 request.now);
  const std::int64_t reward = request.game.Setting("/conf/invite/invited_credit");
  ChangeCredit(request, player, reward, "invited");
  // Before the reply: the game counts up to the balance that it holds.
  PushBalances(request, player);
  request.Reply({{"invited", 1}, {"credit", reward}});
  RewardInviter(request, inviter);
}

// The friendship row is the usual proof; the fallback is a damaged_records entry for its inviter.
// That table may not exist yet, and a query that names a missing table fails, so sqlite_master is
// asked first and && stops there.
bool WasInvited(Request& request, PlayerId player) {
  if (request.db.Integer("SELECT count(*) FROM friendships WHERE friend = ?", player)) return true;
  // The player was paid for entering the code, and their inviter for the friend.
  return request.db.Integer("SELECT count(*) FROM sqlite_master WHERE name = 'damaged_records'") &&
         request.db.Integer(
             "SELECT count(*) FROM damaged_records WHERE player = ? AND what = 'friendships.inviter'",
             player);
}

void AccrueCommission(Request& request, std::int64_t diamonds) {
  // Kept in hundredths of a diamond so that small catches lose nothing to rounding: 30 diamonds at
  // 5 percent add 150, which is one and a half diamonds.
  const std::int64_t hundredths = diamonds * request.game.Setting("/commission/percent").get<std::int64_t>();
  const PlayerId inviter =
      request.db.Integer("UPDATE friendships SET earned = earned + ? WHERE friend = ? RETURNING inviter",
                         hundredths, request.Player());
  if (inviter) PushFriends(request, inviter);
}

void WakeFriends(Request& request) {
  // Only marks friends who are inactive by both times, so woken_at of an active friend stays as it
  // was. The marked ones then count as active in WakeUpInfo until the active hours have passed.
  request.db.Run(
      "UPDATE friendships SET woken_at = ?1 WHERE inviter = ?2 AND woken_at < ?3"
      "  AND (SELECT last_seen FROM players WHERE id = friend) < ?3",
      request.now, request.Player(), ActiveSince(request));
  request.Reply();
  PushFriends(request, request.Player());
}

void CollectCommission(Request& request) {
  const PlayerId player = request.Player();
  // Read before the update below, so that the amount paid is the amount moved to collected. No
  // statement here writes pending itself.
  const std::int64_t pending =
      request.db.Integer("SELECT sum(pending) FROM friendships WHERE inviter = ?", player);
  if (pending == 0) throw Refusal("NOTHING TO COLLECT");

  request.db.Run("UPDATE friendships SET collected = collected + pending WHERE inviter = ?", player);
  ChangeCredit(request, player, pending, "commission");
  // The reply first: the game congratulates on the pending amount that it holds.
  request.Reply();
  PushBalances(request, player);
  PushFriends(request, player);
}

void FriendsInfo(Request& request) {
  std::set<std::string> wanted;
  for (const Input& uid : request.input["uids"].List()) wanted.insert(uid.Text());

  Json result = Json::array();
  // Goes through the sender's own friends and picks the wanted ones, so a uid of anybody else is
  // left out, and one that is asked for twice appears once.
  for (const Json& row :
       request.db.Rows("SELECT uid, online_time AS valid_online_time, icon, shown_name AS nick "
                       "FROM friendships JOIN players ON id = friend WHERE inviter = ? "
                       "ORDER BY time, id",
                       request.Player())) {
    if (wanted.contains(row.at("uid").get<std::string>())) result.push_back(row);
  }
  request.Reply({{"status", "ok"}, {"result", result}});
}

Json InviteInfo(Request& request, PlayerId inviter) {
  const Json history = request.db.Rows(
      "SELECT time, uid FROM friendships JOIN players ON id = friend WHERE inviter = ? ORDER BY time, id",
      inviter);
  Json friends = Json::array();
  for (const Json& entry : history) friends.push_back(entry.at("uid"));
  // The row has a single column, so front() is the code itself.
  return {{"code", request.db.Row("SELECT invite_code FROM players WHERE id = ?", inviter).front()},
          {"count", history.size()},
          {"credit", InviteCreditEarned(request, inviter)},
          {"friends", friends},
          {"history", history},
          {"tasks", {{"reset_time", 0}, {"count", 0}, {"tasks", Json::array()}}}};
}

Json WakeUpInfo(Request& request, PlayerId inviter) {
  // The comparison gives 0 or 1 for each friend, so its sum is the number of active ones. Without
  // friends the sums are null, which ifnull turns into 0, and can_wakeup is false because 0 < 0
  // is.
  Json summary = request.db.Row(
      "SELECT count(*) AS count, ifnull(sum(collected), 0) AS total, ifnull(sum(pending), 0) AS pending,"
      "  ifnull(sum(max(last_seen, woken_at) >= ?), 0) AS active "
      "FROM friendships JOIN players ON id = friend WHERE inviter = ?",
      ActiveSince(request), inviter);
  summary["credit"] = InviteCreditEarned(request, inviter);
  return {{"can_wakeup", summary["active"] < summary["count"]}, {"summary", summary}};
}

Json CommissionList(Request& request, PlayerId inviter) {
  Json friends = request.db.Rows(
      "SELECT uid, shown_name AS nick, icon, collected AS commission, pending AS pending_commission "
      "FROM friendships JOIN players ON id = friend WHERE inviter = ? ORDER BY earned DESC, id",
      inviter);
  // The amount is wrapped in an object: a pending 12 is sent as {"fishing": 12}.
  for (Json& row : friends) row["pending_commission"] = {{"fishing", row["pending_commission"]}};
  return friends;
}

}  // namespace Server
