#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS609_basicInfo/CS609_basicInfo.h"

namespace ProjectApp {

class BasicInfoUICtrl;

/// The top bar: coins, diamonds and cash, with the way to the cash-out screen. While a reward flies, the
/// animation writes the counters; the bar catches up when the last one ends.
class BasicInfoUI : public Screen<UI::CS609_basicInfo::com_basicInfo, BasicInfoUICtrl> {
 public:
  /// The gift status, the counters, and their places for the rewards that fly to them.
  void RefreshBasicInfo();
  void RefreshCoinInfo();
  /// Also the redeem hint, which follows the diamonds.
  void RefreshDiamondInfo();
  void RefreshCashInfo();

 protected:
  // Null where the layout lacks the child; that part of the bar is then left alone.
  Handle<Gui::Controller> cont_uiStatus;
  Handle<Gui::Controller> cont_RedeemTitle;
  Handle<Gui::Image> img_diamond;
  Handle<Gui::Button> btn_diamond;
  Handle<Gui::TextField> text_diamonds;
  Handle<Gui::Image> img_coin;
  Handle<Gui::Button> btn_coin;
  Handle<Gui::TextField> text_coin;
  Handle<Gui::Button> btn_redeemTitle;
  Handle<Gui::Element> img_cash;  ///< Where cash flies to.
  Handle<Gui::Button> btn_cash;
  Handle<Gui::TextField> text_cash;
  Handle<Gui::TextField> text_symol;

 private:
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Top; }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override;

  void SetRedeemTitleStatus();
  void OnRedeemTitleClick();
};

/// The bar as it opens: it takes the counters and buttons from the strip inside it.
class BasicInfoUIRealize : public BasicInfoUI {
  void OnBind() override;
};

/// Also relays the changes of the balances to the bar while it is open.
class BasicInfoUICtrl : public ScreenCtrl<BasicInfoUIRealize> {
 public:
  BasicInfoUICtrl()
      : ScreenCtrl(UICtrlMsg::BasicInfoUI_Open, UICtrlMsg::BasicInfoUI_Close, CommonUIConfig::BasicInfoUI) {}

 private:
  void AddListener() override;
};

}  // namespace ProjectApp
