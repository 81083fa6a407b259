/*
 * Holds the state of the trial and derives its countdowns. The configuration is copied at game
 * start and the player's record by `ApplyServerState`, which adds configured durations and so
 * needs the configuration first. Deadlines are kept as server time stamps, and the seconds left
 * are worked out against the server's clock on each read.
 */
#include "app/features/paypal_trial/paypal_trial_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/shell/buses.h"
#include "app/shell/common/common_global.h"
#include "framework/core/date_time_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/serialize_util.h"

namespace ProjectApp {

namespace {

int ServerNow() { return static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()); }

/// Times and durations come from the server, so their sums and differences stop at the ends of `int`.
int Saturated(std::int64_t seconds) {
  return static_cast<int>(
      std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The product is taken before the cast, so fractions of an hour survive: 1.5 gives 5400.
int HoursToSeconds(float hours) {
  constexpr float kLongest = 1e6f;  // Hours: more than a century.
  return static_cast<int>(std::clamp(std::isnan(hours) ? 0 : hours, -kLongest, kLongest) * 60 * 60);
}

}  // namespace

void PayPalTrialModel::AddListener() {
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Game_Start, {this, &PayPalTrialModel::OnGameStart});
}

void PayPalTrialModel::OnGameStart() {
  // Without a trial configuration the fields keep their values; at the initial 0 USD the trial
  // counts as closed.
  if (!Global().ConfData().paypal_trial) return;
  const Protocol::PayPalTrialConf& conf = *Global().ConfData().paypal_trial;
  LogUtil::Log("[PayPalTrialModel] OnGameStart() conf:" + SerializeUtil::ToJson(conf));
  AdCoolingSeconds = conf.ads_cooldown_time;
  AdDailyLimitCount = conf.ads_daily_limit;
  AdCanReduceTimeThreshold = HoursToSeconds(conf.ads_cooling_time_threshold);
  AdReduceHour = conf.ads_reduce_time;
  PayPalTrialUSD = conf.first_redeem_usd;
  RequireFriendsCount = conf.require_friends_count;
  RequireOnlineTime = HoursToSeconds(conf.require_online_time);
}

bool PayPalTrialModel::IsPayPalTrialFuctionOpen() const {
  return !IsPayPalTrialRedeemed && Global().GiftSwitch() && PayPalTrialUSD > 0;
}

bool PayPalTrialModel::CanPayPalTrialShowInRedeemUI() const {
  return IsPayPalTrialFuctionOpen() && CurrentCoolingCount() >= RequireCoolingCount &&
         CurrentFriendsCount() >= RequireFriendsCount;
}

bool PayPalTrialModel::hasReachMinAdCoolingTime() const {
  // With 7200 seconds required and 6000 spent online, 1200 are left, so a threshold of 1800 gives
  // true. The online time is that of the last server state and does not grow between updates.
  return AdCanReduceTimeThreshold >= std::int64_t{RequireOnlineTime} - PlayerValidOnlineTime;
}

int PayPalTrialModel::CoolingSecondsLeft() const {
  return Saturated(std::int64_t{PayPalCoolingTimeStamp} - ServerNow());
}

int PayPalTrialModel::AdCoolingSecondsLeft() const {
  return Saturated(std::int64_t{AdCoolingTimeStamp} - ServerNow());
}

void PayPalTrialModel::ApplyServerState(const Protocol::PayPalTrialInfo& state) {
  IsPayPalTrialRedeemed = state.is_got;
  // The deadline is now plus the online time still missing: 7200 required and 6000 reached put it
  // 1200 seconds ahead. A player beyond the requirement gets a stamp in the past, which counts as
  // reached.
  PayPalCoolingTimeStamp = Saturated(std::int64_t{ServerNow()} + RequireOnlineTime - state.valid_online_time);
  AdCoolingTimeStamp = Saturated(std::int64_t{state.last_ad_time} + AdCoolingSeconds);
  TodayWatchAdCount = state.today_watchad_cnt;
  PlayerValidOnlineTime = state.valid_online_time;
}

void PayPalTrialModel::StartAdCooling() {
  // Counts from now on the client's side; the next server state replaces this stamp with one based
  // on its own last video time.
  AdCoolingTimeStamp = Saturated(std::int64_t{ServerNow()} + AdCoolingSeconds);
}

}  // namespace ProjectApp
