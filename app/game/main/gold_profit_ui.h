#pragma once

#include "app/game/main/collect_buttons.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G007_profit/G007_profit.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class GoldProfitModel : public BaseModel {};

/// The idle-profit popup: pays what has gathered, or three times that after a video.
class GoldProfitUI : public Screen<UI::G007_profit::com_profit> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpen(const Payload&) override;
  void ShowProfit();

  CollectButtons m_buttons;
};

class GoldProfitUICtrl : public ScreenCtrl<GoldProfitUI> {
 public:
  GoldProfitUICtrl() : ScreenCtrl(UICtrlMsg::GoldProfitUI_Open) {}
};

}  // namespace ProjectApp
