/*
 * Spells each key once for the setters, the flush and the listeners. PreferencesSync::Flush looks
 * a value up in the record's JSON by this text and sends it under the same text, so a string that
 * differs from the record's member name would find no value. The value's type is not written here,
 * though a listener needs it to choose the right bus.
 */
#pragma once

namespace ProjectApp {

/// The keys of the save record, which are also the ids of their change events.
struct PreferencesMsg {
  static constexpr const char* lv_Length = "lv_Length";
  static constexpr const char* lv_strength = "lv_strength";
  static constexpr const char* lv_Earning = "lv_Earning";
  static constexpr const char* energy = "energy";
  static constexpr const char* energy_RecoveryStamp = "energy_RecoveryStamp";
  static constexpr const char* profit = "profit";
  static constexpr const char* profit_Stamp = "profit_Stamp";
  static constexpr const char* layer = "layer";
  // Announced without values, like the other collections; listeners read the live list.
  static constexpr const char* unlockFishList = "unlockFishList";
  static constexpr const char* isGoldHook = "isGoldHook";
  static constexpr const char* gpCardCount = "gpCardCount";
  static constexpr const char* hasDriftBottle = "hasDriftBottle";
  static constexpr const char* max_score = "max_score";
  static constexpr const char* exp = "exp";
  static constexpr const char* level = "level";
  static constexpr const char* level_progress = "level_progress";
  static constexpr const char* acc_credit = "acc_credit";
  static constexpr const char* coin = "coin";
  static constexpr const char* acc_coin = "acc_coin";
  // Separate from `coin`: that one is a double, while this is stored as text and announced as a
  // BigInteger.
  static constexpr const char* _coin = "_coin";
  static constexpr const char* _acc_coin = "_acc_coin";
  static constexpr const char* date = "date";
  static constexpr const char* lastLoginDays = "lastLoginDays";
  static constexpr const char* offline_timestamp = "offline_timestamp";
  static constexpr const char* life = "life";
  static constexpr const char* daily = "daily";
  static constexpr const char* claim_achievements = "claim_achievements";
  static constexpr const char* claim_dailytasks = "claim_dailytasks";
  // Equal to PreferencesMgr::DataVerKey, under which each flush writes the current version last,
  // over any value copied from the record.
  static constexpr const char* data_ver = "data_ver";
  static constexpr const char* gameStartCount = "gameStartCount";
  // A std::int64_t on its bus, unlike the int stamps above.
  static constexpr const char* lastRedeemTitleTime = "lastRedeemTitleTime";
  static constexpr const char* loginGameTodayTimes = "loginGameTodayTimes";
  static constexpr const char* raffleGuide_Game = "raffleGuide_Game";
  static constexpr const char* googlePlayCardID = "googlePlayCardID";
  // The one key that is announced as a float.
  static constexpr const char* totalGooglePlayCardReward = "totalGooglePlayCardReward";
  static constexpr const char* todayGooglePlayCardRewardCount = "todayGooglePlayCardRewardCount";
};

}  // namespace ProjectApp
