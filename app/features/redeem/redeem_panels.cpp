#include "app/features/redeem/redeem_panels.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

namespace {

using CardButton = UI::C503_redeem::btn_card;

void ShowCountry(Gui::Loader& flag, Gui::TextField& name, std::string country) {
  name.SetText(country);
  std::ranges::transform(country, country.begin(), [](unsigned char letter) { return std::tolower(letter); });
  flag.SetUrl(CommonLoadMgr::Instance().GetFlag(country));
}

}  // namespace

void CashCardGCtrl::OnFreshView() {
  ui->text_symbol->SetText(mData.currency);
  ui->text_cashNumber->SetText(ToText(mData.amount));
  ui->btn_card->text_diamondNumber->SetText(ToText(mData.credit));
  SetControllerStatus();
}

void CashCardGCtrl::SetControllerStatus() {
  static const std::map<std::string, int> kColours = {
      {"Amazon", CardButton::Showstatus_orange},
      {"Xbox Live", CardButton::Showstatus_orange},
      {"Google play", CardButton::Showstatus_blue},
      {"iTunes", CardButton::Showstatus_blue},
      {"PayPal", CardButton::Showstatus_blue},
      {"Steam Wallet", CardButton::Showstatus_green},
      {"Playstation Network", CardButton::Showstatus_green},
  };
  ui->cont_showStatus->SetSelectedPage(mData.provider);
  if (const auto colour = kColours.find(mData.provider); colour != kColours.end()) {
    ui->btn_card->cont_showStatus->SetSelectedIndex(colour->second);
  }
}

void CashRayPalGCtrl::OnFreshView() {
  const std::string amount = Global().Symol() + ToText(Global().UseRate() * mData.amount, "f2");
  ui->text_Paypal->SetText(Format("reach [color=#FFFF00]{0}[/color] to cash out to paypal", amount));
}

void GiftCardGCtrl::InitUI() {
  m_giftCardModel = ModuleMgr::Instance().GetModel<GiftCardModel>();
  ui->list_giftRedeem->itemRenderer = {this, &GiftCardGCtrl::GiftCardItemRenderList};
  SetTopInfo();
  SetGiftCardListInfo();
}

void GiftCardGCtrl::SetTopInfo() {
  ui->text_diamond->SetText(Global().DiamondsString());
  ShowCountry(*ui->gld_flag, *ui->text_country, m_giftCardModel->GiftCountry);
}

void GiftCardGCtrl::SetGiftCardListInfo() {
  ui->list_giftRedeem->SetItemCount(static_cast<int>(m_giftCardModel->GiftCardList().size()));
}

void GiftCardGCtrl::GiftCardItemRenderList(int index, Gui::Component& item) {
  const std::vector<GiftCardData>& cards = m_giftCardModel->GiftCardList();
  if (index < std::ssize(cards)) m_giftCardItems[item].SetData(cards[index]);
}

void PayPalCardGCtrl::InitUI() {
  m_payPalCardModel = ModuleMgr::Instance().GetModel<PayPalCardModel>();
  ui->list_payPalRedeem->itemRenderer = {this, &PayPalCardGCtrl::RaypalItemRenderList};
  SetTopInfo();
  SetPayPalCardListInfo();
}

void PayPalCardGCtrl::SetTopInfo() {
  ui->text_symol->SetText(Global().Symol());
  ui->text_cash->SetText(Global().CashString());
  ShowCountry(*ui->gld_flag, *ui->text_country, Global().Country());
}

void PayPalCardGCtrl::SetPayPalCardListInfo() {
  ui->list_payPalRedeem->SetItemCount(static_cast<int>(m_payPalCardModel->PayPalList().size()));
}

void PayPalCardGCtrl::RaypalItemRenderList(int index, Gui::Component& item) {
  const std::vector<RedeemVO> rows = m_payPalCardModel->PayPalList();
  if (index < std::ssize(rows)) m_raypalItems[item].SetData(rows[index]);
}

void CashGCtrl::InitUI() {
  ui->btn_redeem->onClick.Set({this, &CashGCtrl::OnRedeemEvent});
  SetTopInfo();
  SetRedeemInfo();
}

void CashGCtrl::SetTopInfo() {
  ui->text_diamond->SetText(ToText(Global().Diamonds()));
  ui->text_cash->SetText(Global().CashString());
  ui->text_symol->SetText(Global().Symol());
}

void CashGCtrl::SetRedeemInfo() {
  ui->text_diamondConsume->SetText(ToText(Global().RedeemCashConsumeDiamonds()));
  ui->text_obtainCash->SetText(ToText(Global().RedeemCashNumber(), "f2"));
  ui->text_obtainCashSymol->SetText(Global().Symol());
}

void CashGCtrl::OnRedeemEvent() {
  if (Prefs().credit < static_cast<int>(Global().CreaditExchangeRate())) {
    Global().ShowTips("NOT ENOUGH DIAMONDS");
  } else {
    SendCtrl(CtrlMsg::RedeemCash);
  }
}

}  // namespace ProjectApp
