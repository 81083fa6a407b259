#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/game/main/logic_help.h"
#include "app/game/reward_animation/reward_info.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common_ui_config.h"
#include "app/shell/config/static_tables.h"
#include "framework/util/path_util.h"
#include "tests/support/framework_world.h"

namespace Testing {
namespace AppWorld {

/// Variables and the values that they held when they were kept.
class Kept {
 public:
  template <class... T>
  void Keep(T&... variables) {
    (m_restores.emplace_back([&variables, value = variables] { variables = value; }), ...);
  }
  void Restore() const {
    for (const auto& restore : m_restores) restore();
  }

 private:
  std::vector<std::function<void()>> m_restores;
};

/// The game's settings that a test, a script, a cast or a downloaded document changes.
inline Kept Settings() {
  using namespace ProjectApp;
  Kept kept;
  using C = CommonUIConfig;
  kept.Keep(C::ActivityUI, C::BasicInfoUI, C::BroadcastUI, C::CheckInUI, C::CongratulationUI, C::InviteUI,
            C::LoadingUI, C::RaffleUI, C::GameLoadingUI, C::LoginUI, C::ReconnectUI, C::UpdataUI,
            C::WaterMaskUI, C::FeedBackUI, C::RateUsUI, C::RedeemUI, C::RewardAniUI, C::TaskAchievementUI,
            C::TipsUI, C::WakeUpUI, C::PayPalTrialUI, C::GooglePlayCardUI);
  // A table's row fills its field; a field without one keeps what it held.
  using A = AppCommonVOStatic;
  kept.Keep(A::InviteReward, A::ShareContentWhiteList, A::ShareContentBlackList, A::ShareContentPayPalTrial,
            A::gpCardRewardDailyMaxCount, A::gpCardTips, A::gpCardExchangeTip);
  using F = CommonVOStatic;
  kept.Keep(F::energy_Time, F::energy_Value, F::energy_Max, F::profit_duration, F::drifting_bottle,
            F::drifting_gold, F::mermaid_chance, F::mermaid_cd, F::mermaid_nub, F::box_ratio, F::rpoeDownTime,
            F::downTime, F::downEndWaitTime, F::normalUpSpeed, F::fullUpTime, F::fishRotateTime,
            F::fullFishRotateTimeScale, F::getFishRotateTime, F::getFishMoveTime, F::diamondsMax);
  kept.Keep(CommonConst::RewardUIIsNeedMask, CommonConst::RaffleRedPiont);
  kept.Keep(LogicConst::isMiniGame, LogicConst::catchFish, LogicConst::isBoxFish);
  kept.Keep(RewardConst::S_CoinPos, RewardConst::S_DiamondsPos, RewardConst::S_CashPos,
            RewardConst::rewardAudio);
  // The cached settings document that the last login chose.
  kept.Keep(PathConst::WssGameConfigPath);
  return kept;
}

}  // namespace AppWorld

/// A reset that brings the game's world down after a test, and back up as a new process finds it: the
/// framework's reset runs the quit, which takes the game with its screens, modules, embedded server link and
/// stored settings, and brings the framework and the platform back; then the game's own settings (the window
/// switches, the tables' settings, the flags of a cast and of the reward animation, the cached settings
/// document's name) return to what they were when the reset was made, before the first test.
inline std::function<void()> AppWorldReset() {
  const auto initial = std::make_shared<AppWorld::Kept>(AppWorld::Settings());
  return [initial, framework = FrameworkWorldReset()] {
    framework();
    initial->Restore();
  };
}

}  // namespace Testing
