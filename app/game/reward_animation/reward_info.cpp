#include "app/game/reward_animation/reward_info.h"

#include "app/shell/common/common_load_mgr.h"

namespace ProjectApp {

namespace {

template <class T>
T Choose(RewardType type, T coin, T diamond, T cash) {
  return type == RewardType::coin ? coin : type == RewardType::cash ? cash : diamond;
}

RewardDefaultConst::Counter CounterOf(RewardType type) {
  const RewardDefaultConst& bar = RewardConst::counters;
  return Choose(type, bar.coin, bar.diamond, bar.cash);
}

}  // namespace

Vec2 RewardTrasitionInfo::GetPossition() const {
  return target == Vec2(0) ? CounterOf(RewardType).pos : target;
}

Handle<Gui::TextField> RewardTrasitionInfo::GetGTextField() const {
  return gText ? gText : CounterOf(RewardType).text;
}

std::string RewardTrasitionInfo::GetRewardURL() const {
  return CommonLoadMgr::Instance().LoadGameFguiUrl(
      Choose(RewardType, RewardConst::S_Coin, RewardConst::S_Diamonds, RewardConst::S_Cash));
}

}  // namespace ProjectApp
