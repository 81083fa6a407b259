// The trial lets a player cash out a small amount once, after enough play and with enough friends.

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

Claims CashOuts(Request& request) { return {request, "trial"}; }
Claims Videos(Request& request) { return {request, "trial_video"}; }

const Json& Rule(const Request& request, const char* name) {
  return request.game.Setting("/conf/paypal_trial").at(name);
}

/// In single precision, as the game works it out.
std::int64_t HoursRuleInSeconds(const Request& request, const char* name) {
  // The product is cut to whole seconds: a rule of 1.5 hours gives 5400.
  return static_cast<std::int64_t>(Rule(request, name).get<float>() * 60 * 60);
}

// Zero or less once the player has played enough. With a rule of 2 hours and 5400 seconds played,
// 1800 are missing.
std::int64_t SecondsMissing(Request& request) {
  return HoursRuleInSeconds(request, "require_online_time") -
         request.db.Integer("SELECT online_time FROM players WHERE id = ?", request.Player());
}

}  // namespace

Json TrialInfo(Request& request) {
  Json info = request.db.Row(
      "SELECT online_time AS valid_online_time, last_seen AS last_beat_time FROM players WHERE id = ?",
      request.Player());
  info["is_got"] = CashOuts(request).Ever() > 0;
  info["last_ad_time"] = Videos(request).LastTime();
  info["today_watchad_cnt"] = Videos(request).Today();
  return info;
}

void ReduceTrialTime(Request& request) {
  RequireGifts(request);
  const Json notReduced = {{"status", 1}};
  Claims videos = Videos(request);
  // The threshold itself is refused: at 0.5 hours, a player missing 1800 seconds gets no more
  // videos, one missing 1801 still does.
  if (SecondsMissing(request) <= HoursRuleInSeconds(request, "ads_cooling_time_threshold")) {
    throw Refusal("VIDEOS NO LONGER HELP", notReduced);
  }
  // With a limit of 3, the third video finds a count of 2 and passes; the fourth is refused.
  if (videos.Today() >= Rule(request, "ads_daily_limit")) throw Refusal("DAILY LIMIT REACHED", notReduced);
  // Before the first video LastTime is 0, so the difference is the whole of `now` and the cooldown
  // does not hold the player back.
  if (request.now - videos.LastTime() < Rule(request, "ads_cooldown_time")) {
    throw Refusal("TOO SOON", notReduced);
  }

  videos.Add();
  // Raises the play time instead of lowering the rule, so SecondsMissing shrinks for the next
  // video and for ClaimTrial alike.
  request.db.Run("UPDATE players SET online_time = online_time + ? WHERE id = ?",
                 HoursRuleInSeconds(request, "ads_reduce_time"), request.Player());
  // Before the reply, on which the screen redraws from what it holds.
  PushInfo(request, {"paypal_trial"});
  request.Reply({{"status", 0}});
}

// Only checks and records: it sends no reply and changes no balance. When several conditions fail,
// the first one tested decides which reason the player sees.
void ClaimTrial(Request& request) {
  Claims cashOuts = CashOuts(request);
  const std::int64_t friends =
      request.db.Integer("SELECT count(*) FROM friendships WHERE inviter = ?", request.Player());
  if (cashOuts.Ever() > 0) throw Refusal("TRIAL ALREADY TAKEN");
  if (SecondsMissing(request) > 0) throw Refusal("NOT ENOUGH PLAY TIME");
  if (friends < Rule(request, "require_friends_count")) throw Refusal("NOT ENOUGH FRIENDS");
  // Makes Ever() positive, which is what refuses a second claim.
  cashOuts.Add();
}

}  // namespace Server
