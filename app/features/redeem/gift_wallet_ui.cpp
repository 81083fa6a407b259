/*
 * Lists the player's past redeems of one kind, gift cards or cash, chosen by the tab index in the
 * opening payload. The controller asks for the matching field of the player's record and opens the
 * screen at once, so the first view shows what is already held in `InfoData`. When `Info_Updated`
 * arrives the item count is set again, and the renderer reads the records afresh. The screen keeps
 * no copy of them.
 */
#include "app/features/redeem/gift_wallet_ui.h"

#include <map>

#include "app/shell/common/common_global.h"
#include "framework/core/date_time_mgr.h"

namespace ProjectApp {

namespace {

// The cast checks no range: a number other than 0 or 1 matches neither branch below and fills no
// rows.
GiftsType TypeOf(const Payload& tab) { return static_cast<GiftsType>(tab.As<int>()); }

template <class Record>
int CountOf(const Nullable<std::vector<Record>>& records) {
  // A record field that is null counts as an empty list.
  return records ? static_cast<int>(records->size()) : 0;
}

template <class Record>
const Record* RecordAt(const Nullable<std::vector<Record>>& records, int index) {
  // Points into the player's record, so use it at once and don't keep it past an update.
  return index >= 0 && index < CountOf(records) ? &(*records)[index] : nullptr;
}

}  // namespace

std::string DescribeRecord(const Protocol::GiftRecordData& record) {
  // Provider "Amazon", type "card", currency "$" and amount 10 give "Amazon card $10".
  return Format("{0} {1} {2}{3}", record.provider, record.type, record.currency, record.amount);
}

std::string DescribeRecord(const Protocol::CashRecordData& record) {
  return Format("cash redeem{0}{1}", record.currency, record.amount);
}

void GiftWalletItemGCtrl::SetTime(int timeStamp) {
  ui->text_time->SetText(DateTimeMgr::Instance().GetDateTime(timeStamp).ToString("yyyyMMdd"));
}

void GiftWalletItemGCtrl::SetStatus(int value) {
  using Row = UI::C503_redeem::com_giftWalletIten;
  static const std::map<int, int> kPages = {{0, Row::Showstatus_processing},
                                            {1, Row::Showstatus_succeed},
                                            {2, Row::Showstatus_pending},
                                            {-1, Row::Showstatus_vioaltion},
                                            {-2, Row::Showstatus_failed}};
  // A state outside the table leaves the row on the page it already shows.
  if (const auto page = kPages.find(value); page != kPages.end())
    ui->cont_showStatus->SetSelectedIndex(page->second);
}

void GiftWalletUI::OnOpenBefore(const Payload& tab) {
  // Must be set before `OnOpen`, which picks the list to count by it.
  m_giftsType = TypeOf(tab);
  ui->btn_close->onClick.Set({this, &GiftWalletUI::CtrlCloseUI});
  ui->list_giftWalletList->itemRenderer = {this, &GiftWalletUI::GiftWalletItemRenderList};
}

void GiftWalletUI::OnUpdataInfo() {
  if (m_giftsType == GiftsType::palPayCard) ui->list_giftWalletList->SetItemCount(CountOf(PayPalCardList()));
  if (m_giftsType == GiftsType::diamondCard)
    ui->list_giftWalletList->SetItemCount(CountOf(DiamondsCardList()));
}

const Nullable<std::vector<Protocol::GiftRecordData>>& GiftWalletUI::DiamondsCardList() const {
  return Global().InfoData().gifts;
}

const Nullable<std::vector<Protocol::CashRecordData>>& GiftWalletUI::PayPalCardList() const {
  return Global().InfoData().redeem_cashes;
}

void GiftWalletUI::GiftWalletItemRenderList(int index, Gui::Component& item) {
  if (m_giftsType == GiftsType::palPayCard) {
    // A null record, for an index outside the list, leaves the row untouched.
    if (const auto* record = SetPayPalCardItemInfo(index)) m_giftWalletItems[item].SetGiftWalletInfo(*record);
  }
  if (m_giftsType == GiftsType::diamondCard) {
    if (const auto* record = SetDiamondCardItemInfo(index))
      m_giftWalletItems[item].SetGiftWalletInfo(*record);
  }
}

// Changes nothing, like its PayPal twin: both only look a record up.
const Protocol::GiftRecordData* GiftWalletUI::SetDiamondCardItemInfo(int index) const {
  return RecordAt(DiamondsCardList(), index);
}

const Protocol::CashRecordData* GiftWalletUI::SetPayPalCardItemInfo(int index) const {
  return RecordAt(PayPalCardList(), index);
}

void GiftWalletUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &GiftWalletUICtrl::UpdataRecord});
}

void GiftWalletUICtrl::OpenUI(const Payload& args) {
  // While the screen is open a second call does nothing, neither a request nor a change of tab.
  if (ui) return;
  const GiftsType type = TypeOf(args);
  if (type == GiftsType::palPayCard)
    SendCtrl(CtrlMsg::RequsetRedeemRecord, Protocol::C2S_info::field_redeem_cashes);
  if (type == GiftsType::diamondCard) SendCtrl(CtrlMsg::RequsetRedeemRecord, Protocol::C2S_info::field_gifts);
  // Passes the same payload on, since the screen works out its kind from it again.
  OpenNewUI(args);
}

void GiftWalletUICtrl::UpdataRecord() {
  // The record can be updated while the wallet is closed; the next opening then reads it.
  if (ui) ui->OnUpdataInfo();
}

}  // namespace ProjectApp
