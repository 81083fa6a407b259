#pragma once

#include "app/prelude.h"

namespace ProjectApp {

/// Texts and switches that several features share.
class CommonConst {
 public:
  static constexpr const char* defaultHead = "icon_defaultHead";
  static constexpr const char* defaultCountry = "nation_default";
  static constexpr const char* defaultCountry_prefix = "nation_";
  static constexpr const char* congratulation_prefix = "congreatulation_";
  static constexpr const char* default_X = "×";
  static constexpr const char* default_add = "+";
  static constexpr const char* Sprite_prefix = "Sprite/";

  /// The reward animation opens over the modal mask.
  static inline bool RewardUIIsNeedMask = true;
  /// Set on each new local day.
  static inline bool RaffleRedPiont = false;

  /// The broadcast marquee may run. Setting it sends `EnableBroadcast`.
  static bool OpenBroadcastFunc() { return s_openBroadcastFunc; }
  static void SetOpenBroadcastFunc(bool value);
  /// The update window is up. Clearing it sends `EnableReconect`.
  static bool UpdataStatus() { return s_updataStatus; }
  static void SetUpdataStatus(bool value);
  /// A reward animation is running. Clearing it sends `EnableBasicInfo`.
  static bool RewardAniStatus() { return s_rewardAniStatus; }
  static void SetRewardAniStatus(bool value);

 private:
  static inline bool s_openBroadcastFunc = true;
  static inline bool s_updataStatus = false;
  static inline bool s_rewardAniStatus = false;
};

/// Shared colours, which `Init` parses from their texts.
struct ColorConst {
  static constexpr const char* AllWhiteStr = "#FFFFFFFF";
  static constexpr const char* HalfWhiteStr = "#FFFFFF80";
  static constexpr const char* AllBlackStr = "#000000FF";
  static constexpr const char* RedStr = "#ff4348";
  static constexpr const char* GreenStr = "#7dfc46";
  static constexpr const char* BlueStr = "#27bbe5FF";

  static inline Color AllWhite, HalfWhite, AllBlack, Red, Green, Blue;

  static void Init();
};

}  // namespace ProjectApp
