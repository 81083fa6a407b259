#pragma once

#include "app/protocol/balance.h"
#include "app/protocol/preferences.h"
#include "app/shell/config/record_pos.h"
#include "app/shell/preferences/balance_requests.h"
#include "app/shell/preferences/preferences_msg.h"
#include "app/shell/preferences/preferences_sync.h"
#include "framework/core/base_mgr.h"
#include "framework/core/dispatchers.h"
#include "framework/core/subscriber.h"
#include "framework/util/big_integer.h"

namespace Keltrin {
class TimerInfo;
}

namespace ProjectApp {
namespace Protocol {
struct S2C_reg_login;
}

struct PreferencesConst {
  static constexpr float AutoDelaySaveTimeInterval = 5;  ///< Seconds of game time between two flushes.
};

/// The player's save record, which lives on the server, and the two balances that the server owns. A setter
/// announces its change at once, on the bus of the value's type, and the next flush sends it:
///
///   Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin, {this, &TopBar::OnCoin});
///   void OnCoin(const ChangeValue<double>& change);  // Or without the argument.
///
/// Collections are announced on `PreferencesDispatcher<Payload>`, without values. A property that is used
/// before `Preferences_Inited` throws.
class PreferencesMgr : public BaseMgr<PreferencesMgr>, private Subscriber {
 public:
  using Counters = OrderedMap<std::string, int>;
  using Claims = OrderedMap<std::string, OrderedMap<std::string, Protocol::TaskReward>>;

  void Init() override;
  void StartUp() override;
  void DisposeBefore() override { OnAutoDelaySave(); }
  void Dispose() override;

  /// Takes the record and the balances from the login reply, then sends `Preferences_Inited`.
  void InitPreferences();
  bool IsLoaded() const { return m_preferences.has_value(); }
  /// Flushes without waiting for the timer.
  void ImmediatelySendSave() { OnAutoDelaySave(); }

  /// The member of a flush that carries the data version.
  static constexpr const char* DataVerKey = "data_ver";

  /// The whole record.
  JsonValue ToJson() const;
  /// Does what the key's own setter does. Throws for an unknown key or a value of the wrong kind.
  void SetFromJson(std::string_view key, const JsonValue& value);

  /// The server's balances. They change only when it says so, which `ModelMsg::Database_UpdateUSD` and
  /// `Database_UpdateCredit` announce.
  double USD = 0;
  int credit = 0;  ///< Diamonds.

  /// Asks the server for a change, naming the table cell that it comes from, after any change of the save
  /// that waits for the flush, for the server judges a catch by the saved line. `BalanceRequests` keeps the
  /// request until its own answer comes, and says when it goes again.
  void SaveCredit(int change, RecordPos vo, std::string_view fieldName);
  /// For a reward that is recorded as taken before its flow books it with `SaveCredit`: should this run end
  /// first, the next login asks for it.
  void HoldCredit(int change, RecordPos vo, std::string_view fieldName);
  /// Also names the cells of the reward's daily cap and, if it has one, of its total cap.
  void SaveUSD(float change, RecordPos vo, std::string_view fieldName, RecordPos limitVo,
               std::string_view limitFieldName, std::optional<RecordPos> totalVo = {},
               std::string_view totalFieldName = {});
  static Protocol::ConfPos GetConfigPos(RecordPos vo, std::string_view fieldName);
  void UpdateUSD(double newUSD);
  void UpdateCredit(int newCredit);

  // The keys; `Protocol::Preferences` says what they mean.
  int Lv_Length() const { return m_preferences->lv_Length; }
  void SetLv_Length(int value) { Set(PreferencesMsg::lv_Length, m_preferences->lv_Length, value); }
  int Lv_strength() const { return m_preferences->lv_strength; }
  void SetLv_strength(int value) { Set(PreferencesMsg::lv_strength, m_preferences->lv_strength, value); }
  int Lv_Earning() const { return m_preferences->lv_Earning; }
  void SetLv_Earning(int value) { Set(PreferencesMsg::lv_Earning, m_preferences->lv_Earning, value); }
  int Energy() const { return m_preferences->energy; }
  void SetEnergy(int value) { Set(PreferencesMsg::energy, m_preferences->energy, value); }
  int Energy_RecoveryStamp() const { return m_preferences->energy_RecoveryStamp; }
  void SetEnergy_RecoveryStamp(int value) {
    Set(PreferencesMsg::energy_RecoveryStamp, m_preferences->energy_RecoveryStamp, value);
  }
  double Profit() const { return m_preferences->profit; }
  void SetProfit(double value) { Set(PreferencesMsg::profit, m_preferences->profit, value); }
  int Profit_Stamp() const { return m_preferences->profit_Stamp; }
  void SetProfit_Stamp(int value) { Set(PreferencesMsg::profit_Stamp, m_preferences->profit_Stamp, value); }
  int Layer() const { return m_preferences->layer; }
  void SetLayer(int value) { Set(PreferencesMsg::layer, m_preferences->layer, value); }
  bool IsGoldHook() const { return m_preferences->isGoldHook; }
  void SetIsGoldHook(bool value) { Set(PreferencesMsg::isGoldHook, m_preferences->isGoldHook, value); }
  int GpCardCount() const { return m_preferences->gpCardCount; }
  void SetGpCardCount(int value) { Set(PreferencesMsg::gpCardCount, m_preferences->gpCardCount, value); }
  bool HasDriftBottle() const { return m_preferences->hasDriftBottle; }
  void SetHasDriftBottle(bool value) {
    Set(PreferencesMsg::hasDriftBottle, m_preferences->hasDriftBottle, value);
  }
  double Max_score() const { return m_preferences->max_score; }
  void SetMax_score(double value) { Set(PreferencesMsg::max_score, m_preferences->max_score, value); }
  int Exp() const { return m_preferences->exp; }
  void SetExp(int value) { Set(PreferencesMsg::exp, m_preferences->exp, value); }
  int Level() const { return m_preferences->level; }
  void SetLevel(int value) { Set(PreferencesMsg::level, m_preferences->level, value); }
  int Level_progress() const { return m_preferences->level_progress; }
  void SetLevel_progress(int value) {
    Set(PreferencesMsg::level_progress, m_preferences->level_progress, value);
  }
  int Acc_credit() const { return m_preferences->acc_credit; }
  void SetAcc_credit(int value) { Set(PreferencesMsg::acc_credit, m_preferences->acc_credit, value); }
  double Coin() const { return m_preferences->coin; }
  void SetCoin(double value) { Set(PreferencesMsg::coin, m_preferences->coin, value); }
  double Acc_coin() const { return m_preferences->acc_coin; }
  void SetAcc_coin(double value) { Set(PreferencesMsg::acc_coin, m_preferences->acc_coin, value); }
  std::string Date() const { return m_preferences->date; }
  void SetDate(const std::string& value) { Set(PreferencesMsg::date, m_preferences->date, value); }
  int LastLoginDays() const { return m_preferences->lastLoginDays; }
  void SetLastLoginDays(int value) {
    Set(PreferencesMsg::lastLoginDays, m_preferences->lastLoginDays, value);
  }
  int Offline_timestamp() const { return m_preferences->offline_timestamp; }
  void SetOffline_timestamp(int value) {
    Set(PreferencesMsg::offline_timestamp, m_preferences->offline_timestamp, value);
  }
  int GameStartCount() const { return m_preferences->gameStartCount; }
  void SetGameStartCount(int value) {
    Set(PreferencesMsg::gameStartCount, m_preferences->gameStartCount, value);
  }
  std::int64_t LastRedeemTitleTime() const { return m_preferences->lastRedeemTitleTime; }
  void SetLastRedeemTitleTime(std::int64_t value) {
    Set(PreferencesMsg::lastRedeemTitleTime, m_preferences->lastRedeemTitleTime, value);
  }
  int LoginGameTodayTimes() const { return m_preferences->loginGameTodayTimes; }
  void SetLoginGameTodayTimes(int value) {
    Set(PreferencesMsg::loginGameTodayTimes, m_preferences->loginGameTodayTimes, value);
  }
  bool RaffleGuide_Game() const { return m_preferences->raffleGuide_Game; }
  void SetRaffleGuide_Game(bool value) {
    Set(PreferencesMsg::raffleGuide_Game, m_preferences->raffleGuide_Game, value);
  }
  int GooglePlayCardID() const { return m_preferences->googlePlayCardID; }
  void SetGooglePlayCardID(int value) {
    Set(PreferencesMsg::googlePlayCardID, m_preferences->googlePlayCardID, value);
  }
  float TotalGooglePlayCardReward() const { return m_preferences->totalGooglePlayCardReward; }
  void SetTotalGooglePlayCardReward(float value) {
    Set(PreferencesMsg::totalGooglePlayCardReward, m_preferences->totalGooglePlayCardReward, value);
  }
  int TodayGooglePlayCardRewardCount() const { return m_preferences->todayGooglePlayCardRewardCount; }
  void SetTodayGooglePlayCardRewardCount(int value) {
    Set(PreferencesMsg::todayGooglePlayCardRewardCount, m_preferences->todayGooglePlayCardRewardCount, value);
  }
  BigInteger _Coin() const { return BigInteger(m_preferences->_coin); }
  void Set_Coin(const BigInteger& value) { SetBig(PreferencesMsg::_coin, m_preferences->_coin, value); }
  BigInteger _Acc_coin() const { return BigInteger(m_preferences->_acc_coin); }
  void Set_Acc_coin(const BigInteger& value) {
    SetBig(PreferencesMsg::_acc_coin, m_preferences->_acc_coin, value);
  }
  /// The version of the last save, which the record itself keeps only as it was loaded.
  std::int64_t Data_ver() const { return m_data_ver; }
  void SetData_ver(std::int64_t value);

  // The live collections: edit one in place, then save it.
  std::vector<int>& UnlockFishList() { return m_preferences->unlockFishList; }
  void SaveUnlockFishList() { SaveCollection(PreferencesMsg::unlockFishList); }
  Counters& Life() { return m_preferences->life; }
  void SaveLife() { SaveCollection(PreferencesMsg::life); }
  Counters& Daily() { return m_preferences->daily; }
  void SaveDaily() { SaveCollection(PreferencesMsg::daily); }
  Claims& Claim_achievements() { return m_preferences->claim_achievements; }
  void SaveClaim_achievements() { SaveCollection(PreferencesMsg::claim_achievements); }
  Claims& Claim_dailytasks() { return m_preferences->claim_dailytasks; }
  void SaveClaim_dailytasks() { SaveCollection(PreferencesMsg::claim_dailytasks); }

 private:
  /// Instantiated in the source file for each type of key.
  template <class T>
  void Set(std::string_view key, T& field, const T& value);
  void SetBig(std::string_view key, std::string& field, const BigInteger& value);
  void SaveCollection(std::string_view key);

  /// The flush: every 5 seconds, when the app goes to the background and when the game quits.
  void OnAutoDelaySave();
  void OnInfo(const Protocol::S2C_info& reply);
  void OnUpdateUSD(const Protocol::S2C_update_usd& reply);
  void OnUpdateCredit(const Protocol::S2C_update_credit& reply);
  void OnLogin(const Protocol::S2C_reg_login& reply);
  static Protocol::C2S_update_credit CreditRequest(int change, RecordPos vo, std::string_view fieldName);
  /// At a login, what the server lacks of the save goes before the waiting requests, which may rest on it.
  void SendWaitingBalanceRequests();
  void SendBalanceRequest(BalanceRequests::Request request);
  void OnBalanceAnswer();
  void RetryPacedBalanceRequests();

  Nullable<Protocol::Preferences> m_preferences;
  /// Raised by each flush that sends a change.
  std::int64_t m_data_ver = 0;
  PreferencesSync m_sync;
  BalanceRequests m_balanceRequests;
  std::shared_ptr<TimerInfo> m_autoDelaySaveTimer;
  std::shared_ptr<TimerInfo> m_paceRetryTimer;
};

inline PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

}  // namespace ProjectApp
