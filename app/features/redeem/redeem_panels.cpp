/*
 * Draws the cash-out panels: single cards, the gift card list, the PayPal list and the exchange of
 * diamonds for cash. Each panel's base class writes to child fields that may be null, and its
 * `Realize` class takes those children from the component and fills the panel in `InitUI`. Lists
 * are drawn in two steps: setting the item count makes the rows, and the renderer then reads the
 * model again for each index. Amounts and balances come from `Global()`, and taps on the exchange
 * button go out as a control message.
 */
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

/// The country's flag, which is named in lower case.
std::string FlagOf(std::string country) {
  // Works on its own copy, so "US" becomes "us" without touching the caller's text. The `unsigned
  // char` matters, as `tolower` is undefined for negative values.
  std::ranges::transform(country, country.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return CommonLoadMgr::Instance().GetFlag(country);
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
  // Chosen by name, so the pages of this controller have to be called exactly what the server
  // calls the provider.
  ui->cont_showStatus->SetSelectedPage(mData.provider);
  // The button keeps its current colour for a provider that isn't in the table.
  if (const auto colour = kColours.find(mData.provider); colour != kColours.end()) {
    ui->btn_card->cont_showStatus->SetSelectedIndex(colour->second);
  }
}

void CashRayPalGCtrl::OnFreshView() {
  // Shown in the player's currency with two decimals: at a rate of 20, a row of 10 reads 200.00
  // after the symbol.
  const std::string amount = Global().Symol() + ToText(Global().UseRate() * mData.amount, "f2");
  ui->text_Paypal->SetText(Format("reach [color=#FFFF00]{0}[/color] to cash out to paypal", amount));
}

void GiftCardGCtrl::InitUI() {
  GCtrl::InitUI();
  // Fetched before the top line or the list is filled, since both read the model without checking
  // it.
  m_giftCardModel = ModuleMgr::Instance().GetModel<GiftCardModel>();
  if (list_giftRedeem) list_giftRedeem->itemRenderer = {this, &GiftCardGCtrl::GiftCardItemRenderList};
}

void GiftCardGCtrl::SetTopInfo() {
  SetDiamondsText();
  SetCountryUrl();
  SettCountryText();
}

void GiftCardGCtrl::SetDiamondsText() {
  if (text_diamond) text_diamond->SetText(Global().DiamondsString());
}

void GiftCardGCtrl::SetCountryUrl() {
  // Shows the country that the cards were requested for, which is "US" after the fallback even if
  // the player is elsewhere.
  if (gld_flag) gld_flag->SetUrl(FlagOf(m_giftCardModel->GiftCountry));
}

void GiftCardGCtrl::SettCountryText() {
  if (text_country) text_country->SetText(m_giftCardModel->GiftCountry);
}

void GiftCardGCtrl::SetGiftCardListInfo() {
  if (list_giftRedeem)
    list_giftRedeem->SetItemCount(static_cast<int>(m_giftCardModel->GiftCardList().size()));
}

void GiftCardGCtrl::GiftCardItemRenderList(int index, Gui::Component& item) {
  const std::vector<GiftCardData>& cards = m_giftCardModel->GiftCardList();
  // A row whose index is past the end of the current list is left as it is.
  if (index < std::ssize(cards)) m_giftCardItems[item].SetData(cards[index]);
}

void GiftCardGCtrlRealize::OnBind() {
  text_diamond = ui->text_diamond;
  gld_flag = ui->gld_flag;
  text_country = ui->text_country;
  list_giftRedeem = ui->list_giftRedeem;
}

void GiftCardGCtrlRealize::InitUI() {
  // The base call comes first: it sets the model and the renderer that the next two calls depend
  // on.
  GiftCardGCtrl::InitUI();
  SetTopInfo();
  SetGiftCardListInfo();
}

void PayPalCardGCtrl::InitUI() {
  GCtrl::InitUI();
  m_payPalCardModel = ModuleMgr::Instance().GetModel<PayPalCardModel>();
  if (list_payPalRedeem) list_payPalRedeem->itemRenderer = {this, &PayPalCardGCtrl::RaypalItemRenderList};
}

void PayPalCardGCtrl::SetTopInfo() {
  SetSymolText();
  SetCashText();
  SetCountryUrl();
  SetCountryText();
}

void PayPalCardGCtrl::SetSymolText() {
  if (text_symol) text_symol->SetText(Global().Symol());
}

void PayPalCardGCtrl::SetCashText() {
  if (text_cash) text_cash->SetText(Global().CashString());
}

void PayPalCardGCtrl::SetCountryUrl() {
  // The player's own country, unlike the gift panel, which follows the gift request.
  if (gld_flag) gld_flag->SetUrl(FlagOf(Global().Country()));
}

void PayPalCardGCtrl::SetCountryText() {
  if (text_country) text_country->SetText(Global().Country());
}

void PayPalCardGCtrl::SetPayPalCardListInfo() {
  // Counts a freshly built list, including the trial's row if it is on offer at this moment.
  if (list_payPalRedeem)
    list_payPalRedeem->SetItemCount(static_cast<int>(m_payPalCardModel->PayPalList().size()));
}

void PayPalCardGCtrl::RaypalItemRenderList(int index, Gui::Component& item) {
  // Built anew for each row, so it can be shorter than when it was counted. If six rows were
  // counted and the trial's has gone since, index 5 finds no data and the check below skips it.
  const std::vector<RedeemVO> rows = m_payPalCardModel->PayPalList();
  if (index < std::ssize(rows)) m_raypalItems[item].SetData(rows[index]);
}

void PayPalCardGCtrlRealize::OnBind() {
  text_symol = ui->text_symol;
  text_cash = ui->text_cash;
  gld_flag = ui->gld_flag;
  text_country = ui->text_country;
  list_payPalRedeem = ui->list_payPalRedeem;
}

void PayPalCardGCtrlRealize::InitUI() {
  // As with the gift panel, the model and renderer have to be in place before the list is counted.
  PayPalCardGCtrl::InitUI();
  SetTopInfo();
  SetPayPalCardListInfo();
}

void CashGCtrl::InitUI() {
  GCtrl::InitUI();
  if (btn_redeem) btn_redeem->onClick.Set({this, &CashGCtrl::OnRedeemEvent});
}

void CashGCtrl::SetTopInfo() {
  SetDiamondsText();
  SetCashText();
  SetSymolText();
}

void CashGCtrl::SetDiamondsText() {
  if (text_diamond) text_diamond->SetText(ToText(Global().Diamonds()));
}

void CashGCtrl::SetCashText() {
  if (text_cash) text_cash->SetText(Global().CashString());
}

void CashGCtrl::SetSymolText() {
  if (text_symol) text_symol->SetText(Global().Symol());
}

void CashGCtrl::SetRedeemInfo() {
  SetDiamondConsumeText();
  SetObtainCashText();
  SetObtainCashSymolText();
}

void CashGCtrl::SetDiamondConsumeText() {
  // The same figure that `RedeemCtrl` sends when the exchange is requested, though there it is cut
  // to a whole number.
  if (text_diamondConsume) text_diamondConsume->SetText(ToText(Global().RedeemCashConsumeDiamonds()));
}

void CashGCtrl::SetObtainCashText() {
  // What the player gets for those diamonds, with two decimals.
  if (text_obtainCash) text_obtainCash->SetText(ToText(Global().RedeemCashNumber(), "f2"));
}

void CashGCtrl::SetObtainCashSymolText() {
  if (text_obtainCashSymol) text_obtainCashSymol->SetText(Global().Symol());
}

void CashGCtrlRealize::OnBind() {
  text_diamond = ui->text_diamond;
  text_cash = ui->text_cash;
  text_symol = ui->text_symol;
  text_diamondConsume = ui->text_diamondConsume;
  text_obtainCash = ui->text_obtainCash;
  text_obtainCashSymol = ui->text_obtainCashSymol;
  btn_redeem = ui->btn_redeem;
}

void CashGCtrlRealize::InitUI() {
  CashGCtrl::InitUI();
  SetTopInfo();
  SetRedeemInfo();
}

void CashGCtrl::OnRedeemEvent() {
  // The balance must reach the exchange rate, less any fraction: at a rate of 1000, 999 diamonds
  // bring the tip and 1000 send the request.
  if (Prefs().credit < static_cast<int>(Global().CreaditExchangeRate())) {
    Global().ShowTips("NOT ENOUGH DIAMONDS");
  } else {
    // Carries no amount, as `RedeemCtrl` works it out, and drops the message while an earlier
    // exchange is unanswered.
    SendCtrl(CtrlMsg::RedeemCash);
  }
}

}  // namespace ProjectApp
