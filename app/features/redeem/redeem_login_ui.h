#pragma once

#include "app/features/redeem/redeem_panels.h"

namespace ProjectApp {

class RedeemLoginUICtrl;

/// Confirms a redeem: the card, the address twice, a sign-in if need be, and the server's answer.
class RedeemLoginUI : public Screen<UI::C503_redeem::com_login, RedeemLoginUICtrl> {
 public:
  using Layout = UI::C503_redeem::com_login;

  std::string Email() const { return ui->textp_email->Text(); }
  std::string RetypeEmail() const { return ui->textp_retype->Text(); }
  void SetUIStatus(int page) { ui->cont_showStatus->SetSelectedIndex(page); }
  void SetErrCode(const std::string& code) { ui->text_errCode->SetText(code); }

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override;

  Owned<CashCardGCtrl> m_cardCtrl;
  Owned<CashRayPalGCtrl> m_rayPalCtrl;
};

/// Checks the address, the funds, the sign-in and the phone number, in that order, before the request goes
/// out.
class RedeemLoginUICtrl : public ScreenCtrl<RedeemLoginUI> {
 public:
  RedeemLoginUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenCashLoginUI, UICtrlMsg::C_CloseCashLoginUI, CommonUIConfig::RedeemUI) {}

  /// Takes a `GiftCardData` or a `RedeemVO`.
  void OpenUI(const Payload& args = {}) override;
  void CloseUI(const Payload& args = {}) override;
  void EmailLogin();

  std::optional<GiftCardData> diamondCard;  ///< Wins when both are set.
  std::optional<RedeemVO> paypalCard;

 private:
  void AddListener() override;
  bool JudgeConsumption() const;
  void CheckMobile();
  void RedeemCard();
  void FinishCardRedeem(const Payload& text);
};

}  // namespace ProjectApp
