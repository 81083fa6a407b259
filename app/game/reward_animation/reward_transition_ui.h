#pragma once

#include <array>
#include <map>

#include "app/game/reward_animation/reward_info.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/C506_rewardAni/C506_rewardAni.h"
#include "platform/tween/tween.h"

namespace ProjectApp {

class RewardTransitionUICtrl;

/// Seven icons fly to a counter, which counts up; then the request's callback books the reward. It runs
/// exactly once, also when the count is replaced by a newer one or the screen closes early.
class RewardTransitionUI : public Screen<UI::C506_rewardAni::com_rewardAni, RewardTransitionUICtrl> {
 public:
  /// Ends the count and books the reward, unless that has been done.
  void Settle();

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload& request) override;
  void OnClose() override;
  void StartCount();
  void ShowValue(double value);

  std::array<Handle<Gui::Loader>, 7> m_gld_reward;
  Action m_callBack;
  std::vector<Handle<Gui::Element>> m_highestGObject;
  RewardType m_rewardType = RewardType::diamond;
  Handle<Gui::TextField> m_text;  ///< The counter that counts; null when none is known.
  Tween m_count;
};

/// Runs any number of these at once, and keeps `CommonConst::RewardAniStatus` set meanwhile.
class RewardTransitionUICtrl : public BaseUICtrl {
 public:
  RewardTransitionUICtrl() : BaseUICtrl(CommonUIConfig::RewardAniUI) {}

  void OpenUI(const Payload& request) override;
  /// The payload is the screen's handle.
  void CloseUI(const Payload& screen) override;
  /// Takes the top bar's anchors, a `RewardDefaultConst`, for every request that names none.
  static void SetRewardConst(const Payload& anchors);

  /// The animation whose count runs on each counter text. A newer count on the same text takes its place,
  /// and the older one is settled rather than only stopped, so that its reward is still booked.
  std::map<const Gui::TextField*, Handle<RewardTransitionUI>> textFieldTweenerDic;

 private:
  void AddListener() override;
  void OnDispose() override;
  void SettleAll();

  std::vector<Handle<RewardTransitionUI>> m_uis;
};

}  // namespace ProjectApp
