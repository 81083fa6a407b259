#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

/// A claimed tier of a task.
struct TaskReward {
  int c = 0;    ///< The reward type.
  int get = 0;  ///< The amount.

  JSON_RECORD(c, get)
};

/// The player's save record, kept by the server. A key that the server lacks keeps the value given here.
struct Preferences {
  int lv_Length = 1;
  int lv_strength = 1;
  int lv_Earning = 1;
  int energy = -1;  ///< Negative until the game first fills it.
  int energy_RecoveryStamp = 0;
  double profit = 0;  ///< Idle profit waiting to be collected.
  int profit_Stamp = 0;
  int layer = 1;  ///< The fishing place.
  std::vector<int> unlockFishList;
  bool isGoldHook = false;  ///< Armed for the next cast.
  int gpCardCount = 0;
  bool hasDriftBottle = false;
  double max_score = 0;
  int exp = 0;
  int level = 1;
  int level_progress = 0;
  int acc_credit = 0;  ///< Credit earned in total.
  double coin = 500;
  double acc_coin = 0;
  std::string _coin = "0";  ///< A big integer in decimal.
  std::string _acc_coin = "0";
  std::string date;                    ///< The last login day seen, as local "yyyyMMdd".
  int lastLoginDays = 0;               ///< The server's count of login days, as last seen.
  int offline_timestamp = 0;           ///< Kept by the server.
  OrderedMap<std::string, int> life;   ///< Lifetime task counters.
  OrderedMap<std::string, int> daily;  ///< Today's task counters.
  OrderedMap<std::string, OrderedMap<std::string, TaskReward>>
      claim_achievements;  ///< By task key, then by tier.
  OrderedMap<std::string, OrderedMap<std::string, TaskReward>> claim_dailytasks;
  std::int64_t data_ver = 0;  ///< Grows with every save.
  int gameStartCount = 0;
  std::int64_t lastRedeemTitleTime = 0;
  int loginGameTodayTimes = 0;
  bool raffleGuide_Game = false;        ///< The raffle rules have been shown.
  int googlePlayCardID = 0;             ///< The index of the next card row.
  float totalGooglePlayCardReward = 0;  ///< Dollars.
  int todayGooglePlayCardRewardCount = 0;

  JSON_RECORD(lv_Length, lv_strength, lv_Earning, energy, energy_RecoveryStamp, profit, profit_Stamp, layer,
              unlockFishList, isGoldHook, gpCardCount, hasDriftBottle, max_score, exp, level, level_progress,
              acc_credit, coin, acc_coin, _coin, _acc_coin, date, lastLoginDays, offline_timestamp, life,
              daily, claim_achievements, claim_dailytasks, data_ver, gameStartCount, lastRedeemTitleTime,
              loginGameTodayTimes, raffleGuide_Game, googlePlayCardID, totalGooglePlayCardReward,
              todayGooglePlayCardRewardCount)
};

/// Not the payload of `C2S_preferences`, which is a map.
struct C2S_preferences_data {
  std::string key = "3";

  JSON_RECORD(key)
};

/// The preferences that changed, by name.
struct C2S_preferences : C2SJsonProto<OrderedMap<std::string, JsonValue>> {
  static constexpr const char* kType = WSNetMsg::C2S_preferences;
  C2S_preferences() : C2SJsonProto(kType) {}
};

struct C2S_get_preference_data {
  std::string uid;

  JSON_RECORD(uid)
};

struct C2S_get_preference : C2SJsonProto<C2S_get_preference_data> {
  static constexpr const char* kType = WSNetMsg::C2S_get_preference;
  C2S_get_preference() : C2SJsonProto(kType) {}
};

struct S2C_get_preference_data {
  Nullable<Preferences> preferences;

  JSON_RECORD(preferences)
};

struct S2C_get_preference : S2CJsonProto<S2C_get_preference_data> {
  static constexpr const char* kType = WSNetMsg::S2C_get_preference;
  S2C_get_preference() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
