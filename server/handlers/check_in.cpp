// A check-in takes two messages. "C2S_daily_check_in" earns the day's row of the ladder; the game then shows
// its congratulation and asks for the diamonds with "C2S_update_credit".

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

std::int64_t CheckInCount(Request& request) {
  return request.db.Integer("SELECT check_ins FROM players WHERE id = ?", request.Player());
}

bool CheckedInToday(Request& request) {
  return request.db.Integer("SELECT check_in_day FROM players WHERE id = ?", request.Player()) >=
         request.Today();
}

Claims Payments(Request& request, std::int64_t row) { return {request, "check_in/" + std::to_string(row)}; }

}  // namespace

Json CheckInState(Request& request) {
  // "day" is the index of today's row until the day is over: the game adds today's check-in by itself.
  if (!CheckedInToday(request)) return {{"day", CheckInCount(request)}, {"next_time", 0}};
  return {{"day", CheckInCount(request) - 1}, {"next_time", request.StartOfToday() + kSecondsPerDay}};
}

void CheckIn(Request& request) {
  const Json& ladder = request.game.tables.at("CheckIn");
  const std::int64_t row = CheckInCount(request);
  if (CheckedInToday(request)) throw Refusal("ALREADY CHECKED IN");
  if (row >= std::ssize(ladder)) throw Refusal("ALL DAYS COLLECTED");

  request.db.Run("UPDATE players SET check_ins = ?, check_in_day = ? WHERE id = ?", row + 1, request.Today(),
                 request.Player());
  request.Reply({{"credit", ladder.at(row).at("reward")}, {"daily_check_in", CheckInState(request)}});
  // After the reply: on the last day the new state would make the game read today's reward as 0.
  PushInfo(request, {"basic"});
}

void ClaimCheckInReward(Request& request, std::int64_t row) {
  Claims payments = Payments(request, row);
  if (row >= CheckInCount(request)) throw Refusal("NOT CHECKED IN");
  if (payments.Ever() > 0) throw Refusal("ALREADY CLAIMED");
  payments.Add();
}

void ClaimCheckInAnnouncement(Request& request) {
  Claims announcements(request, "check_in_announcement");
  if (announcements.Ever() >= CheckInCount(request)) throw Refusal("NOTHING TO ANNOUNCE");
  announcements.Add();
}

void SettleCheckIns(Request& request) {
  const Json& ladder = request.game.tables.at("CheckIn");
  const std::int64_t earned = std::min(CheckInCount(request), std::ssize(ladder));
  for (std::int64_t row = 0; row < earned; ++row) {
    Claims payments = Payments(request, row);
    const std::int64_t reward = ladder.at(row).at("reward");
    // A full balance must not keep the player from logging in.
    if (payments.Ever() > 0 || CreditOf(request, request.Player()) + reward > kMaxBalance) continue;
    payments.Add();
    ChangeCredit(request, request.Player(), reward, "unclaimed_check_in");
  }
}

}  // namespace Server
