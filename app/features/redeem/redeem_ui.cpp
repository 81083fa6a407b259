#include "app/features/redeem/redeem_ui.h"

#include "app/features/redeem/gift_wallet_ui.h"
#include "app/shell/common/common_global.h"

namespace ProjectApp {

namespace {

constexpr bool kHasGiftCardTab = false;

template <class Record>
std::string NewestOf(const Nullable<std::vector<Record>>& records) {
  return records && !records->empty() ? DescribeRecord(records->front()) : "GIFT WALLET";
}

}  // namespace

void RedeemUI::OnOpenBefore(const Payload&) {
  ui->btn_diamondToggle->onClick.Set({this, &RedeemUI::OnGiftTab});
  ui->btn_cashToggle->onClick.Set({this, &RedeemUI::OnPayPalTab});
  ui->btn_redeemToggle->onClick.Set({this, &RedeemUI::SetCashInfo});
  ui->btn_giftWallet->onClick.Set({this, &RedeemUI::GiftWalletEvent});
  ui->btn_close->onClick.Set({this, &RedeemUI::CtrlCloseUI});
}

void RedeemUI::OnOpen(const Payload& type) {
  if (kHasGiftCardTab) m_gift = Make<GiftCardGCtrl>(ui->com_giftRedeem);
  m_payPal = Make<PayPalCardGCtrl>(ui->com_payPalRedeem);
  m_cash = Make<CashGCtrl>(ui->com_cashRedeem);
  ui->btn_diamondToggle->SetVisible(kHasGiftCardTab);
  const int page = static_cast<int>(type.IsEmpty() ? RedeemType::paypal : type.As<RedeemType>());
  // A tab that the screen does not have leaves the one that it was built with.
  if (page >= 0 && page < ui->cont_showStatus->PageCount()) ui->cont_showStatus->SetSelectedIndex(page);
}

void RedeemUI::OnGiftTab() {
  SetGiftWalletTitle(Layout::Showstatus_diamond);
  RefreshGiftCards();
}

void RedeemUI::OnPayPalTab() {
  SetGiftWalletTitle(Layout::Showstatus_cash);
  m_payPal->SetPayPalCardListInfo();
  m_payPal->SetTopInfo();
}

void RedeemUI::SetCashInfo() {
  m_cash->SetTopInfo();
  m_cash->SetRedeemInfo();
}

void RedeemUI::SetGiftWalletTitle(int page) {
  if (page == Layout::Showstatus_diamond) ui->btn_giftWallet->SetTitle(NewestOf(Global().InfoData().gifts));
  if (page == Layout::Showstatus_cash)
    ui->btn_giftWallet->SetTitle(NewestOf(Global().InfoData().redeem_cashes));
}

void RedeemUI::Refresh() {
  if (!m_payPal) return;  // Still opening.
  if (m_gift) m_gift->SetTopInfo();
  m_payPal->SetTopInfo();
  SetCashInfo();
  SetGiftWalletTitle(UIStatus());
}

void RedeemUI::RefreshGiftCards() {
  if (!m_gift) return;
  m_gift->SetGiftCardListInfo();
  m_gift->SetTopInfo();
}

void RedeemUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &RedeemUICtrl::UpdataInfo});
  Listen(ctrlDispatcher, CtrlMsg::FreshGiftCard, {this, &RedeemUICtrl::UpdataGiftCards});
}

void RedeemUICtrl::OpenUI(const Payload& args) {
  if (!Global().GiftSwitch()) return Global().ShowTips("Function not open");
  ScreenCtrl::OpenUI(args);
}

void RedeemUICtrl::UpdataInfo() {
  if (ui) ui->Refresh();
}

void RedeemUICtrl::UpdataGiftCards() {
  if (ui) ui->RefreshGiftCards();
}

}  // namespace ProjectApp
