#pragma once

#include "app/features/redeem/redeem_panels.h"
#include "app/features/redeem/redeem_type.h"

namespace ProjectApp {

/// The cash-out screen. Its gift-card tab is switched off: the button is hidden and the panel left unbound.
class RedeemUI : public Screen<UI::C503_redeem::com_redeem> {
 public:
  /// The player's record has changed.
  void Refresh();
  void RefreshGiftCards();

 private:
  using Layout = UI::C503_redeem::com_redeem;

  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload& type) override;

  int UIStatus() const { return ui->cont_showStatus->SelectedIndex(); }
  void OnGiftTab();
  void OnPayPalTab();
  void GiftWalletEvent() { SendUI(UICtrlMsg::C_OpenGiftWalletUI, UIStatus()); }
  void SetCashInfo();
  /// The newest record of that tab's kind.
  void SetGiftWalletTitle(int page);

  Owned<GiftCardGCtrl> m_gift;
  Owned<PayPalCardGCtrl> m_payPal;
  Owned<CashGCtrl> m_cash;
};

class RedeemUICtrl : public ScreenCtrl<RedeemUI> {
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
