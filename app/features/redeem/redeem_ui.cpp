/*
 * Opens the cash-out screen, makes the panels behind its tabs and keeps them in step with the
 * player's record. Opening makes a panel for a tab component that was bound, selects the requested
 * page and then titles the wallet button. One click handler serves the buttons, telling them apart
 * by sender. Afterwards the controller passes record and gift-card updates to the screen while it
 * is open. The setters do nothing for a panel that was not made, so callers need not know which
 * tabs exist.
 */
#include "app/features/redeem/redeem_ui.h"

#include "app/features/redeem/gift_wallet_ui.h"
#include "app/shell/common/common_global.h"

namespace ProjectApp {

namespace {

constexpr const char* kNoRecord = "GIFT WALLET";

}  // namespace

// The looped buttons may be null, so they are tested first; the close button is taken straight
// from the component.
void RedeemUI::OnOpenBefore(const Payload&) {
  for (const Handle<Gui::Button>& button :
       {btn_diamondToggle, btn_cashToggle, btn_redeemToggle, btn_giftWallet})
    if (button) button->onClick.Set({this, &RedeemUI::OnBtnClick});
  ui->btn_close->onClick.Set({this, &RedeemUI::OnBtnClick});
}

void RedeemUI::OnOpen(const Payload& type) {
  // The panels come before the page is selected, so the chosen tab already has its content.
  InitGiftCard();
  InitPayPalInfo();
  InitCashInfo();
  if (btn_diamondToggle) btn_diamondToggle->SetVisible(false);
  // An empty payload gives `paypal`, page 1. `cash` gives page 2, which is selected only if the
  // controller has at least three pages.
  const int page = static_cast<int>(type.IsEmpty() ? RedeemType::paypal : type.As<RedeemType>());
  // A tab that the screen does not have leaves the one that it was built with.
  if (cont_showStatus && page >= 0 && page < cont_showStatus->PageCount())
    cont_showStatus->SetSelectedIndex(page);
  // The layout's title is right only without a record: the first frame shows the latest one.
  SetGiftWalletTitleOfTab();
}

void RedeemUI::InitGiftCard() {
  // A repeated call keeps the panel already made. With a null component `gift` stays null and the
  // gift setters below do nothing.
  if (com_gift && !gift) gift = Make<GiftCardGCtrlRealize>(com_gift);
}

void RedeemUI::InitPayPalInfo() {
  if (com_payPal && !payPal) payPal = Make<PayPalCardGCtrlRealize>(com_payPal);
}

void RedeemUI::InitCashInfo() {
  if (!com_cash || cash) return;
  cash = Make<CashGCtrlRealize>(com_cash);
  cash->SetRedeemInfo();
}

// Refreshes the data of the tab that was pressed; it does not select the page itself.
void RedeemUI::OnBtnClick(Gui::Element& sender) {
  if (&sender == btn_giftWallet.Get()) {
    GiftWalletEvent();
  } else if (&sender == btn_diamondToggle.Get()) {
    SetGiftWalletTitle("Gift");
    SetGiftCardListInfo();
    SetGiftCardTopInfo();
  } else if (&sender == btn_cashToggle.Get()) {
    SetGiftWalletTitle("PayPal");
    SetPayPalListInfo();
    SetPayPalTopInfo();
  } else if (&sender == btn_redeemToggle.Get()) {
    // The wallet title stays as it was, since conversions have no record kind of their own.
    SetCashInfo();
  } else if (&sender == ui->btn_close.Get()) {
    CtrlCloseUI();
  }
}

// Leaves the lists of cards and amounts alone: those are refilled by their toggles, and the cards
// also by `FreshGiftCard`.
void RedeemUI::SetUIInfo() {
  SetGiftCardTopInfo();
  SetPayPalTopInfo();
  SetCashInfo();
  SetGiftWalletTitleOfTab();
}

void RedeemUI::SetGiftWalletTitleOfTab() {
  if (UIStatus() == Layout::Showstatus_cash) SetGiftWalletTitle("PayPal");
  if (UIStatus() == Layout::Showstatus_diamond) SetGiftWalletTitle("Gift");
}

void RedeemUI::SetGiftCardListInfo() {
  if (gift) gift->SetGiftCardListInfo();
}

void RedeemUI::SetGiftCardTopInfo() {
  if (gift) gift->SetTopInfo();
}

void RedeemUI::SetPayPalListInfo() {
  if (payPal) payPal->SetPayPalCardListInfo();
}

void RedeemUI::SetPayPalTopInfo() {
  if (payPal) payPal->SetTopInfo();
}

void RedeemUI::SetCashInfo() {
  if (!cash) return;
  cash->SetTopInfo();
  cash->SetRedeemInfo();
}

void RedeemUI::SetGiftWalletTitle(std::string_view type) {
  if (!btn_giftWallet) return;
  if (type == "Gift") btn_giftWallet->SetTitle(NewGiftRecord());
  if (type == "PayPal") btn_giftWallet->SetTitle(NewCashRecord());
}

// The front entry counts as the newest. A list that is absent and one that is empty both give the
// placeholder title.
std::string RedeemUI::NewGiftRecord() const {
  const auto& records = Global().InfoData().gifts;
  return records && !records->empty() ? DescribeRecord(records->front()) : kNoRecord;
}

std::string RedeemUI::NewCashRecord() const {
  const auto& records = Global().InfoData().redeem_cashes;
  return records && !records->empty() ? DescribeRecord(records->front()) : kNoRecord;
}

// A child not taken here stays null, and the code above then skips it.
void RedeemUIRealize::OnBind() {
  btn_diamondToggle = ui->btn_diamondToggle;
  com_payPal = ui->com_payPalRedeem;
  btn_cashToggle = ui->btn_cashToggle;
  com_cash = ui->com_cashRedeem;
  btn_redeemToggle = ui->btn_redeemToggle;
  btn_giftWallet = ui->btn_giftWallet;
  cont_showStatus = ui->cont_showStatus;
}

void RedeemUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &RedeemUICtrl::UpdataInfo});
  Listen(ctrlDispatcher, CtrlMsg::FreshGiftCard, {this, &RedeemUICtrl::UpdataGiftCards});
}

void RedeemUICtrl::OpenUI(const Payload& args) {
  // Tested before the base class opens anything, so a closed feature shows only the tip.
  if (!Global().GiftSwitch()) return Global().ShowTips("Function not open");
  ScreenCtrl::OpenUI(args);
}

void RedeemUICtrl::UpdataInfo() {
  // The messages can arrive while the screen is closed, when `ui` is null.
  if (ui) ui->SetUIInfo();
}

void RedeemUICtrl::UpdataGiftCards() {
  if (!ui) return;
  ui->SetGiftCardListInfo();
  ui->SetGiftCardTopInfo();
}

}  // namespace ProjectApp
