#pragma once

#include "app/prelude.h"
#include "framework/resources/base_vo_model.h"

namespace ProjectApp {

/// One named setting. Its id says which field it fills; a field without a row keeps its default.
struct StaticVO : BaseVO {
  std::string staticKey;
  JsonValue staticValue;

  JSON_RECORD_DERIVED(BaseVO, staticKey, staticValue)
};

/// The reward features' settings. In the share texts {0} is the app's name and {1} the referral code.
struct AppCommonVOStatic {
  static inline int InviteReward = 800;  ///< Diamonds.
  static inline std::string ShareContentWhiteList =
      "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} "
      "to Win Cash!";
  static inline std::string ShareContentBlackList = ShareContentWhiteList;
  static inline std::string ShareContentPayPalTrial =
      "Come help me get a $1 PayPal card. Free Cash Rewards, just on {0}! Then Download and Input My "
      "Referral Code: {1} to Win Cash!";
  static inline int gpCardRewardDailyMaxCount = 30;
  static inline std::string gpCardTips = "Insufficient amount of exchange!";
  static inline std::string gpCardExchangeTip = "Play free games go get $$,\nWin $500 Goolgle Gift card!";

  static void InitField();
};

/// A row of `AppCommonVOStatic`.
struct AppCommonVO : StaticVO {
  static constexpr std::string_view VOName = "AppCommon";
};

class AppCommonVOModel : public BaseVOModel<AppCommonVOModel, AppCommonVO> {
  std::string_view DescName() const override { return "T_应用通用表_A.xlsx"; }
  void InitVOStatic() override { AppCommonVOStatic::InitField(); }
};

/// The fishing game's settings.
struct CommonVOStatic {
  static inline int energy_Time = 600;  ///< Seconds between two recoveries.
  static inline int energy_Value = 5;   ///< Energy gained by each.
  static inline int energy_Max = 30;
  static inline int profit_duration = 10;  ///< The length of an idle-profit step.
  static inline int drifting_bottle = 10;
  static inline float drifting_gold = 0.6f;
  static inline float mermaid_chance = 0.3f;
  static inline int mermaid_cd = 3;         ///< Casts before the mermaid can come.
  static inline float mermaid_nub = 1.5f;   ///< Payment factor of the mermaid.
  static inline float box_ratio = 1.2f;     ///< Payment factor of a box fish.
  static inline float rpoeDownTime = 1.1f;  ///< Seconds, as are the other times.
  static inline float downTime = 1;
  static inline float downEndWaitTime = 0.3f;
  static inline float normalUpSpeed = 5;
  static inline float fullUpTime = 2;
  static inline float fishRotateTime = 1;
  static inline float fullFishRotateTimeScale = 2.5f;
  static inline float getFishRotateTime = 0.2f;
  static inline float getFishMoveTime = 0.6f;
  static inline int diamondsMax = 2000000;

  static void InitField();
};

/// A row of `CommonVOStatic`.
struct CommonVO : StaticVO {
  static constexpr std::string_view VOName = "Common";
};

class CommonVOModel : public BaseVOModel<CommonVOModel, CommonVO> {
  std::string_view DescName() const override { return "T_通用表_A.xlsx"; }
  void InitVOStatic() override { CommonVOStatic::InitField(); }
};

}  // namespace ProjectApp
