#include "app/features/redeem/redeem_login_ui.h"

#include "app/features/redeem/redeem_ctrl.h"
#include "app/shell/common/check_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/net/channel/channel.h"

namespace ProjectApp {

void RedeemLoginUI::OnOpenBefore(const Payload&) {
  m_cardCtrl = Make<CashCardGCtrl>(ui->com_card);
  m_rayPalCtrl = Make<CashRayPalGCtrl>(ui->com_raypal);
  ui->btn_redeem->onClick.Set({Ctrl().Get(), &RedeemLoginUICtrl::EmailLogin});
  ui->btn_facebook->onClick.Set([] { Channel::Current().facebookLogin(); });
  ui->btn_google->onClick.Set([] { Channel::Current().googleLogin(); });
  ui->btn_close->onClick.Set({this, &RedeemLoginUI::CtrlCloseUI});
}

void RedeemLoginUI::OnOpen(const Payload&) {
  if (Ctrl()->diamondCard) {
    m_cardCtrl->SetData(*Ctrl()->diamondCard);
    ui->cont_topShow->SetSelectedIndex(Layout::Topshow_giftCard);
  } else if (Ctrl()->paypalCard) {
    m_rayPalCtrl->SetData(*Ctrl()->paypalCard);
    ui->cont_topShow->SetSelectedIndex(Layout::Topshow_paypalCard);
  }
}

void RedeemLoginUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, {this, &RedeemLoginUICtrl::CheckMobile});
  Listen(ctrlDispatcher, CtrlMsg::BindMobileFinish, {this, &RedeemLoginUICtrl::RedeemCard});
  Listen(ctrlDispatcher, CtrlMsg::FinishCardRedeem, {this, &RedeemLoginUICtrl::FinishCardRedeem});
}

void RedeemLoginUICtrl::OpenUI(const Payload& args) {
  if (const auto* card = args.TryAs<GiftCardData>()) diamondCard = *card;
  if (const auto* row = args.TryAs<RedeemVO>()) paypalCard = *row;
  ScreenCtrl::OpenUI(args);
}

void RedeemLoginUICtrl::CloseUI(const Payload& args) {
  ScreenCtrl::CloseUI(args);
  diamondCard.reset();
  paypalCard.reset();
}

void RedeemLoginUICtrl::EmailLogin() {
  const std::string email = ui->Email(), retyped = ui->RetypeEmail();
  const CheckMgr& check = CheckMgr::Instance();
  if (email.empty() || retyped.empty()) return Global().ShowTips("EMAIL IS BLANK");
  if (!check.IsEmail(email) && !check.IsEmail(retyped)) return Global().ShowTips("EMAIL NOT RIGHT");
  if (email != retyped) return Global().ShowTips("EMAIL NOT EQUAL");
  if (!JudgeConsumption()) return;
  if (Global().LoginFacebookOrGoogleStatus()) {
    CheckMobile();
  } else {
    ui->SetUIStatus(RedeemLoginUI::Layout::Showstatus_login);
  }
}

bool RedeemLoginUICtrl::JudgeConsumption() const {
  if (diamondCard) {
    if (Prefs().credit >= diamondCard->credit) return true;
    Global().ShowTips("NOT ENOUGH DIAMONDS");
  } else if (paypalCard) {
    if (Global().Cash() >= static_cast<int>(Global().UseRate() * paypalCard->amount)) return true;
    Global().ShowTips("NOT ENOUGH CASH");
  }
  return false;
}

void RedeemLoginUICtrl::CheckMobile() {
  if (!ui) return;
  if (Global().BindMobileStatus()) {
    RedeemCard();
  } else {
    Global().BindingMobile();
  }
}

void RedeemLoginUICtrl::RedeemCard() {
  if (!ui) return;
  if (diamondCard) {
    SendCtrl(CtrlMsg::RedeemGifts, RedeemGiftCardInfo{ui->Email(), *diamondCard});
  } else if (paypalCard) {
    SendCtrl(CtrlMsg::RedeemPayPal, RedeemPayPalCardInfo{ui->Email(), *paypalCard});
  }
}

void RedeemLoginUICtrl::FinishCardRedeem(const Payload& text) {
  if (!ui) return;
  ui->SetUIStatus(RedeemLoginUI::Layout::Showstatus_confrim);
  ui->SetErrCode(text.As<std::string>());
}

}  // namespace ProjectApp
