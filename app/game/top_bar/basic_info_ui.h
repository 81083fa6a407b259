#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS609_basicInfo/CS609_basicInfo.h"

namespace ProjectApp {

/// The top bar: coins, diamonds and cash, with the way to the cash-out screen. While a reward flies, the
/// animation writes the counters; the bar catches up when the last one ends.
class BasicInfoUI : public Screen<UI::CS609_basicInfo::com_basicInfo> {
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Top; }
  void AddListener() override;
  void OnOpen(const Payload&) override;

  void RefreshBasicInfo();
  void RefreshCounters();
  void SetRedeemTitleStatus();
  void OnRedeemTitleClick();
};

class BasicInfoUICtrl : public ScreenCtrl<BasicInfoUI> {
 public:
  BasicInfoUICtrl()
      : ScreenCtrl(UICtrlMsg::BasicInfoUI_Open, UICtrlMsg::BasicInfoUI_Close, CommonUIConfig::BasicInfoUI) {}

 private:
  void AddListener() override {
    Listen(ctrlDispatcher, CtrlMsg::Game_StartBefore, {this, &BaseUICtrl::OpenUI});
  }
};

}  // namespace ProjectApp
