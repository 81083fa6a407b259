/*
 * Takes one chosen card through its confirmation, with the controller holding the card and the
 * screen holding the typed address. `EmailLogin` checks the input and funds, then either goes on
 * to the phone check or shows the sign-in page. From there the steps are joined by messages:
 * `BindLoginTokenFinish` leads to `CheckMobile`, `BindMobileFinish` to `RedeemCard`, and
 * `FinishCardRedeem` brings the text to show. The handlers of these messages do nothing while the
 * screen is closed.
 */
#include "app/features/redeem/redeem_login_ui.h"

#include "app/features/redeem/redeem_ctrl.h"
#include "app/shell/common/check_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/net/channel/channel.h"

namespace ProjectApp {

// Works on the fields that `OnBind` fills, so they must be set by now. A missing child is skipped,
// but the close button is required.
void RedeemLoginUI::OnOpenBefore(const Payload&) {
  if (com_card) cardCtrl = Make<CashCardGCtrl>(com_card);
  if (com_payPal) rayPalCtrl = Make<CashRayPalGCtrl>(com_payPal);
  if (btn_redeem) btn_redeem->onClick.Set({this, &RedeemLoginUI::RedeemEvent});
  if (btn_facebook) btn_facebook->onClick.Set({this, &RedeemLoginUI::FaceBookEvent});
  if (btn_google) btn_google->onClick.Set({this, &RedeemLoginUI::GoogleEvent});
  ui->btn_close->onClick.Set({this, &RedeemLoginUI::CtrlCloseUI});
}

void RedeemLoginUI::OnOpen(const Payload&) {
  // The card comes from the controller, not from the payload, and the gift card is tried first as
  // it is everywhere else in this flow.
  if (Ctrl()->diamondCard) {
    SetCashRedeemInfo(*Ctrl()->diamondCard);
    SetRedeemTypeStatus(Layout::Topshow_giftCard);
  } else if (Ctrl()->paypalCard) {
    SetCashRayPalInfo(*Ctrl()->paypalCard);
    SetRedeemTypeStatus(Layout::Topshow_paypalCard);
  }
}

void RedeemLoginUI::RedeemEvent() { Ctrl()->EmailLogin(); }

void RedeemLoginUI::FaceBookEvent() { Ctrl()->FacebookLogin(); }

void RedeemLoginUI::GoogleEvent() { Ctrl()->GoogleLogin(); }

void RedeemLoginUI::SetCashRedeemInfo(const GiftCardData& data) {
  if (cardCtrl) cardCtrl->SetData(data);
}

void RedeemLoginUI::SetCashRayPalInfo(const RedeemVO& data) {
  if (rayPalCtrl) rayPalCtrl->SetData(data);
}

void RedeemLoginUI::SetRedeemTypeStatus(int index) {
  if (cont_topShow) cont_topShow->SetSelectedIndex(index);
}

void RedeemLoginUI::SetUIStatus(int index) {
  if (cont_showStatus) cont_showStatus->SetSelectedIndex(index);
}

void RedeemLoginUI::SetErrCode(const std::string& code) {
  if (text_errCode) text_errCode->SetText(code);
}

void RedeemLoginUIRealize::OnBind() {
  textp_email = ui->textp_email;
  textp_retype = ui->textp_retype;
  text_errCode = ui->text_errCode;
  btn_facebook = ui->btn_facebook;
  btn_google = ui->btn_google;
  btn_redeem = ui->btn_redeem;
  com_card = ui->com_card;
  // The component calls this child `com_raypal`.
  com_payPal = ui->com_raypal;
  cont_showStatus = ui->cont_showStatus;
  cont_topShow = ui->cont_topShow;
}

void RedeemLoginUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, {this, &RedeemLoginUICtrl::CheckMobile});
  Listen(ctrlDispatcher, CtrlMsg::BindMobileFinish, {this, &RedeemLoginUICtrl::RedeemCard});
  Listen(ctrlDispatcher, CtrlMsg::FinishCardRedeem, {this, &RedeemLoginUICtrl::FinishCardRedeem});
}

void RedeemLoginUICtrl::OpenUI(const Payload& args) {
  // Stored before the base call, because `OnOpen` reads the card from here. A payload of another
  // type sets neither.
  if (const auto* card = args.TryAs<GiftCardData>()) diamondCard = *card;
  if (const auto* row = args.TryAs<RedeemVO>()) paypalCard = *row;
  ScreenCtrl::OpenUI(args);
}

void RedeemLoginUICtrl::CloseUI(const Payload& args) {
  ScreenCtrl::CloseUI(args);
  // Without the reset, a gift card from the last visit would win over a PayPal row chosen next.
  diamondCard.reset();
  paypalCard.reset();
}

void RedeemLoginUICtrl::EmailLogin() {
  const std::string email = ui->Email(), retyped = ui->RetypeEmail();
  const CheckMgr& check = CheckMgr::Instance();
  if (email.empty() || retyped.empty()) return Global().ShowTips("EMAIL IS BLANK");
  // Stops only when both are malformed. If just one is, the two differ and the next check stops
  // it.
  if (!check.IsEmail(email) && !check.IsEmail(retyped)) return Global().ShowTips("EMAIL NOT RIGHT");
  if (email != retyped) return Global().ShowTips("EMAIL NOT EQUAL");
  // Shows its own tip when the funds fall short.
  if (!JudgeConsumption()) return;
  if (Global().LoginFacebookOrGoogleStatus()) {
    CheckMobile();
  } else {
    // The flow pauses here until the sign-in is reported by `BindLoginTokenFinish`.
    ui->SetUIStatus(RedeemLoginUI::Layout::Showstatus_login);
  }
}

// Having exactly the price is enough: a card of 500 diamonds passes with 500 and is refused with
// 499. With no card set the answer is false and no tip appears.
bool RedeemLoginUICtrl::JudgeConsumption() const {
  if (diamondCard) {
    if (Prefs().credit >= diamondCard->credit) return true;
    Global().ShowTips("NOT ENOUGH DIAMONDS");
  } else if (paypalCard) {
    // Compares in the player's currency, with the same product that `RedeemCtrl` sends as the
    // amount.
    if (Global().Cash() >= static_cast<int>(Global().UseRate() * paypalCard->amount)) return true;
    Global().ShowTips("NOT ENOUGH CASH");
  }
  return false;
}

void RedeemLoginUICtrl::FacebookLogin() { Channel::Current().facebookLogin(); }

void RedeemLoginUICtrl::GoogleLogin() { Channel::Current().googleLogin(); }

// Reached both directly from `EmailLogin` and by message after a sign-in.
void RedeemLoginUICtrl::CheckMobile() {
  if (!ui) return;
  if (Global().BindMobileStatus()) {
    RedeemCard();
  } else {
    // `RedeemCard` follows once `BindMobileFinish` arrives.
    Global().BindingMobile();
  }
}

void RedeemLoginUICtrl::RedeemCard() {
  if (!ui) return;
  if (diamondCard) {
    // The address is read from the input now, not when it was checked.
    SendCtrl(CtrlMsg::RedeemGifts, RedeemGiftCardInfo{ui->Email(), *diamondCard});
  } else if (paypalCard) {
    SendCtrl(CtrlMsg::RedeemPayPal, RedeemPayPalCardInfo{ui->Email(), *paypalCard});
  }
}

void RedeemLoginUICtrl::FinishCardRedeem(const Payload& text) {
  if (!ui) return;
  // Success and failure share this page; only the text tells them apart, and the screen stays
  // open.
  ui->SetUIStatus(RedeemLoginUI::Layout::Showstatus_confrim);
  ui->SetErrCode(text.As<std::string>());
}

}  // namespace ProjectApp
