#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/G004_setting/G004_setting.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class SettingModel : public BaseModel {};

/// The player's name and account, the sound and vibration switches, and the ways to rate and to write.
class SettingUI : public Screen<UI::G004_setting::com_setting> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpen(const Payload&) override;
  void InitNormal();
};

class SettingUICtrl : public ScreenCtrl<SettingUI> {
 public:
  SettingUICtrl() : ScreenCtrl(UICtrlMsg::SettingUI_Open, UICtrlMsg::SettingUI_Close) {}
};

}  // namespace ProjectApp
