#pragma once

#include "app/features/redeem/redeem_panels.h"

namespace ProjectApp {

class RedeemLoginUICtrl;

/// Confirms a redeem: the card, the address twice, a sign-in if need be, and the server's answer. Build it as
/// `RedeemLoginUIRealize`, which takes the children.
class RedeemLoginUI : public Screen<UI::C503_redeem::com_login, RedeemLoginUICtrl> {
 public:
  using Layout = UI::C503_redeem::com_login;

  /// Empty where the input is missing.
  std::string Email() const { return textp_email ? textp_email->Text() : ""; }
  std::string RetypeEmail() const { return textp_retype ? textp_retype->Text() : ""; }
  void SetCashRedeemInfo(const GiftCardData& data);
  void SetCashRayPalInfo(const RedeemVO& data);
  /// Which kind of card is shown on top.
  void SetRedeemTypeStatus(int index);
  void SetUIStatus(int index);
  void SetErrCode(const std::string& code);

 protected:
  // Null where the component lacks the child.
  Handle<UI::C503_redeem::com_card> com_card;
  Handle<UI::C503_redeem::com_payPal> com_payPal;
  Handle<Gui::Controller> cont_topShow;
  Handle<Gui::Controller> cont_showStatus;
  Handle<Gui::TextField> text_errCode;
  Handle<Gui::TextInput> textp_email;
  Handle<Gui::TextInput> textp_retype;
  Handle<Gui::Button> btn_facebook;
  Handle<Gui::Button> btn_google;
  Handle<Gui::Button> btn_redeem;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override;
  void RedeemEvent();
  void FaceBookEvent();
  void GoogleEvent();

  Owned<CashCardGCtrl> cardCtrl;
  Owned<CashRayPalGCtrl> rayPalCtrl;
};

/// The confirmation as it opens: it takes the card, the inputs and the buttons from its component.
class RedeemLoginUIRealize : public RedeemLoginUI {
  void OnBind() override;
};

/// Checks the address, the funds, the sign-in and the phone number, in that order, before the request goes
/// out.
class RedeemLoginUICtrl : public ScreenCtrl<RedeemLoginUIRealize> {
 public:
  RedeemLoginUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenCashLoginUI, UICtrlMsg::C_CloseCashLoginUI, CommonUIConfig::RedeemUI) {}

  /// Takes a `GiftCardData` or a `RedeemVO`.
  void OpenUI(const Payload& args = {}) override;
  void CloseUI(const Payload& args = {}) override;
  void EmailLogin();
  void FacebookLogin();
  void GoogleLogin();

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
