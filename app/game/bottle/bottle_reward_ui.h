#pragma once

#include "app/game/main/collect_buttons.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G008_reward/G008_reward.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class BottleRewardModel : public BaseModel {};

/// What a drift bottle holds: coins, or the gold hook for a video. Closed without a reward, the bottle floats
/// on.
class BottleRewardUI : public Screen<UI::G008_reward::com_reward> {
  void SetUIInfo(UIInfo& info) override;
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override;
  void OnClose() override;

  CollectButtons m_buttons;
};

class BottleRewardUICtrl : public ScreenCtrl<BottleRewardUI> {
 public:
  BottleRewardUICtrl() : ScreenCtrl(UICtrlMsg::BottleRewardUI_Open, UICtrlMsg::BottleRewardUI_Close) {}

 private:
  void AddListener() override {
    Listen(GamePlayDispatcher::Instance(), GamePlayMsg::GetAwardBox, {this, &BaseUICtrl::OpenUI});
  }
};

}  // namespace ProjectApp
