/*
 * Fills in what a request leaves open: landing place and counter text fall back to the top bar's
 * for the reward's type, and the icon follows from the type alone.
 */
#include "app/game/reward_animation/reward_info.h"

#include "app/shell/common/common_load_mgr.h"

namespace ProjectApp {

namespace {

template <class T>
T Choose(RewardType type, T coin, T diamond, T cash) {
  // Whatever is neither coin nor cash is treated as diamond.
  return type == RewardType::coin ? coin : type == RewardType::cash ? cash : diamond;
}

}  // namespace

Vec2 RewardTrasitionInfo::GetPossition() const {
  // Zero means unset, so a request cannot aim at the root's exact origin.
  if (target != Vec2(0)) return target;
  return Choose(RewardType, RewardConst::S_CoinPos, RewardConst::S_DiamondsPos, RewardConst::S_CashPos);
}

Handle<Gui::TextField> RewardTrasitionInfo::GetGTextField() const {
  if (gText) return gText;
  return Choose(RewardType, RewardConst::S_CoinText, RewardConst::S_DiamondsText, RewardConst::S_CashText);
}

std::string RewardTrasitionInfo::GetRewardURL() const {
  return CommonLoadMgr::Instance().LoadGameFguiUrl(
      Choose(RewardType, RewardConst::S_Coin, RewardConst::S_Diamonds, RewardConst::S_Cash));
}

}  // namespace ProjectApp
