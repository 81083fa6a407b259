#pragma once

namespace ProjectApp {

/// One switch a feature, read when the modules are registered. The controllers of a feature that is off
/// listen to nothing, so its screens never open.
struct CommonUIConfig {
  static inline bool ActivityUI = true;
  static inline bool BasicInfoUI = true;
  static inline bool BroadcastUI = true;
  static inline bool CheckInUI = false;
  static inline bool CongratulationUI = true;
  static inline bool InviteUI = true;
  static inline bool LoadingUI = true;
  static inline bool RaffleUI = true;
  static inline bool GameLoadingUI = true;
  static inline bool LoginUI = true;
  static inline bool ReconnectUI = true;
  static inline bool UpdataUI = true;
  static inline bool WaterMaskUI = true;
  static inline bool FeedBackUI = true;
  static inline bool RateUsUI = true;
  static inline bool RedeemUI = true;
  static inline bool RewardAniUI = true;
  static inline bool TaskAchievementUI = false;
  static inline bool TipsUI = true;
  static inline bool WakeUpUI = true;
  static inline bool PayPalTrialUI = false;
  static inline bool GooglePlayCardUI = true;
};

}  // namespace ProjectApp
