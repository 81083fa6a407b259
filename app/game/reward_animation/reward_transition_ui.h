#pragma once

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
  Handle<Gui::TextField> CountingIn() const { return m_count.IsActive() ? m_info.gText : nullptr; }

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload& request) override;
  void OnClose() override;
  void StartCount();
  void ShowValue(double value);

  RewardTrasitionInfo m_info;
  Tween m_count;
};

/// Runs any number of these at once, and keeps `CommonConst::RewardAniStatus` set meanwhile.
class RewardTransitionUICtrl : public BaseUICtrl {
 public:
  RewardTransitionUICtrl() : BaseUICtrl(CommonUIConfig::RewardAniUI) {}

  void OpenUI(const Payload& request) override;
  /// The payload is the screen's handle.
  void CloseUI(const Payload& screen) override;
  void SettleCountsIn(const Handle<Gui::TextField>& text);

 private:
  void AddListener() override;
  void OnDispose() override;
  void SettleAll();

  std::vector<Handle<RewardTransitionUI>> m_uis;
};

}  // namespace ProjectApp
