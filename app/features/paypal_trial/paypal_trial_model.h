#pragma once

#include "app/protocol/player_info.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// One invited friend.
struct PayPalTrialFriendInfo {
  std::string uid;
  std::string headUrl;
  std::string userName;
  int validOnlineTime = 0;  ///< Seconds.
};

/// A new player's first cash-out, which takes enough time online and enough invited friends. Spans are
/// seconds, and time stamps are the server's.
class PayPalTrialModel : public BaseModel {
 public:
  static constexpr int RequireCoolingCount = 1;

  bool IsPayPalTrialFuctionOpen() const;
  /// 1 once the player has been online long enough.
  int CurrentCoolingCount() const { return CoolingSecondsLeft() <= 0 ? 1 : 0; }
  int CurrentFriendsCount() const { return FriendInfos ? static_cast<int>(FriendInfos->size()) : 0; }
  /// So little time is left that videos take no more off.
  bool hasReachMinAdCoolingTime() const;
  bool CanPayPalTrialShowInRedeemUI() const;
  int CoolingSecondsLeft() const;
  int AdCoolingSecondsLeft() const;

  void ApplyServerState(const Protocol::PayPalTrialInfo& state);
  void StartAdCooling();

  // From the operation config.
  double PayPalTrialUSD = 0;
  int RequireFriendsCount = 0;
  int RequireOnlineTime = 0;
  int AdCoolingSeconds = 0;
  int AdDailyLimitCount = 0;
  float AdReduceHour = 0;
  int AdCanReduceTimeThreshold = 0;

  // From the player's record.
  bool IsPayPalTrialRedeemed = false;
  int PlayerValidOnlineTime = 0;
  int PayPalCoolingTimeStamp = 0;  ///< When the online time will be reached.
  int TodayWatchAdCount = 0;
  int AdCoolingTimeStamp = 0;  ///< When the next video may be watched.
  std::optional<std::vector<PayPalTrialFriendInfo>> FriendInfos;

 private:
  void AddListener() override;
  void OnGameStart();
};

/// The friends screen keeps no state of its own.
class PayPalTrialFriendsModel : public BaseModel {};

}  // namespace ProjectApp
