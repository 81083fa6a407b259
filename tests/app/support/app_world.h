#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "app/game/main/logic_help.h"
#include "app/game/reward_animation/reward_info.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common_ui_config.h"
#include "app/shell/config/static_tables.h"
#include "framework/util/path_util.h"
#include "tests/support/framework_world.h"

namespace Testing {
namespace AppWorld {

/// The game's settings that a test, a script, a cast or a downloaded document changes, with what they hold
/// now.
inline auto Settings() {
  using namespace ProjectApp;
  using FrameworkWorld::Saved;
  using C = CommonUIConfig;
  using A = AppCommonVOStatic;
  using F = CommonVOStatic;
  return std::tuple{
      Saved{C::ActivityUI,    C::BasicInfoUI,     C::BroadcastUI,       C::CheckInUI,     C::CongratulationUI,
            C::InviteUI,      C::LoadingUI,       C::RaffleUI,          C::GameLoadingUI, C::LoginUI,
            C::ReconnectUI,   C::UpdataUI,        C::WaterMaskUI,       C::FeedBackUI,    C::RateUsUI,
            C::RedeemUI,      C::RewardAniUI,     C::TaskAchievementUI, C::TipsUI,        C::WakeUpUI,
            C::PayPalTrialUI, C::GooglePlayCardUI},
      // A table's row fills its field; a field without one keeps what it held.
      Saved{A::InviteReward, A::ShareContentWhiteList, A::ShareContentBlackList, A::ShareContentPayPalTrial,
            A::gpCardRewardDailyMaxCount, A::gpCardTips, A::gpCardExchangeTip},
      Saved{F::energy_Time,
            F::energy_Value,
            F::energy_Max,
            F::profit_duration,
            F::drifting_bottle,
            F::drifting_gold,
            F::mermaid_chance,
            F::mermaid_cd,
            F::mermaid_nub,
            F::box_ratio,
            F::rpoeDownTime,
            F::downTime,
            F::downEndWaitTime,
            F::normalUpSpeed,
            F::fullUpTime,
            F::fishRotateTime,
            F::fullFishRotateTimeScale,
            F::getFishRotateTime,
            F::getFishMoveTime,
            F::diamondsMax},
      Saved{CommonConst::RewardUIIsNeedMask, CommonConst::RaffleRedPiont, LogicConst::isMiniGame,
            LogicConst::catchFish, LogicConst::isBoxFish},
      Saved{RewardConst::S_CoinPos, RewardConst::S_DiamondsPos, RewardConst::S_CashPos,
            RewardConst::rewardAudio},
      // The cached settings document that the last login chose.
      Saved{PathConst::WssGameConfigPath}};
}

}  // namespace AppWorld

/// A reset that brings the game's world down after a test, and back up as a new process finds it: the
/// framework's reset runs the quit, which takes the game with its screens, modules, embedded server link and
/// stored settings, and brings the framework and the platform back; then the game's own settings (the window
/// switches, the tables' settings, the flags of a cast and of the reward animation, the cached settings
/// document's name) return to what they were when the reset was made, before the first test.
inline std::function<void()> AppWorldReset() {
  const auto initial = std::make_shared<decltype(AppWorld::Settings())>(AppWorld::Settings());
  return [initial, framework = FrameworkWorldReset()] {
    framework();
    std::apply([](auto&... saved) { (saved.Restore(), ...); }, *initial);
  };
}

}  // namespace Testing
