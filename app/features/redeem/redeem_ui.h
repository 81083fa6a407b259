#pragma once

#include "app/features/redeem/redeem_panels.h"
#include "app/features/redeem/redeem_type.h"

namespace ProjectApp {

/// The cash-out screen. Build it as `RedeemUIRealize`, which takes the tabs from its component.
class RedeemUI : public Screen<UI::C503_redeem::com_redeem> {
 public:
  /// Shows the player's record as it is now.
  void SetUIInfo();
  void SetGiftCardListInfo();
  void SetGiftCardTopInfo();
  void SetPayPalListInfo();
  void SetPayPalTopInfo();
  void SetCashInfo();
  /// The newest record of that kind, "Gift" or "PayPal", as the wallet button's title.
  void SetGiftWalletTitle(std::string_view type);
  /// The same for the kind of the tab that is shown.
  void SetGiftWalletTitleOfTab();
  /// The selected tab, a `RedeemType`.
  int UIStatus() const { return cont_showStatus ? cont_showStatus->SelectedIndex() : 0; }

 protected:
  using Layout = UI::C503_redeem::com_redeem;

  // Null where the component lacks the child. The gift-card tab is switched off: it stays unbound, so its
  // panel is never made.
  Handle<UI::C503_redeem::com_giftRedeem> com_gift;
  Handle<Gui::Button> btn_diamondToggle;
  Handle<UI::C503_redeem::com_payPalRedeem> com_payPal;
  Handle<Gui::Button> btn_cashToggle;
  Handle<UI::C503_redeem::com_cashRedeem> com_cash;
  Handle<Gui::Button> btn_redeemToggle;
  Handle<Gui::Button> btn_giftWallet;
  Handle<Gui::Controller> cont_showStatus;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload& type) override;

  void InitGiftCard();
  void InitPayPalInfo();
  void InitCashInfo();
  void OnBtnClick(Gui::Element& sender);
  void GiftWalletEvent() { SendUI(UICtrlMsg::C_OpenGiftWalletUI, UIStatus()); }
  std::string NewGiftRecord() const;
  std::string NewCashRecord() const;

  Owned<GiftCardGCtrlRealize> gift;
  Owned<PayPalCardGCtrlRealize> payPal;
  Owned<CashGCtrlRealize> cash;
};

/// The cash-out screen as it opens: it takes its tabs, their buttons and the wallet button from its
/// component.
class RedeemUIRealize : public RedeemUI {
  void OnBind() override;
};

class RedeemUICtrl : public ScreenCtrl<RedeemUIRealize> {
 public:
  RedeemUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenRedeemUI, UICtrlMsg::C_CloseRedeemUI, CommonUIConfig::RedeemUI) {}

  /// Takes a `RedeemType`, or nothing for the PayPal tab.
  void OpenUI(const Payload& args = {}) override;

 private:
  void AddListener() override;
  void UpdataInfo();
  void UpdataGiftCards();
};

}  // namespace ProjectApp
