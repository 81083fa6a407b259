#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/C505_tips/C505_tips.h"

namespace ProjectApp {

/// One line that rises over everything and fades. A line asked for meanwhile is dropped.
class TipsUI : public Screen<UI::C505_tips::com_tips> {
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Highest; }
  void OnOpen(const Payload& text) override;
};

class TipsUICtrl : public ScreenCtrl<TipsUI> {
 public:
  TipsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI, CommonUIConfig::TipsUI) {}
};

}  // namespace ProjectApp
