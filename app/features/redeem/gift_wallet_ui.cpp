#include "app/features/redeem/gift_wallet_ui.h"

#include <map>

#include "app/shell/common/common_global.h"
#include "framework/core/date_time_mgr.h"

namespace ProjectApp {

namespace {

GiftsType TypeOf(const Payload& tab) { return static_cast<GiftsType>(tab.As<int>()); }

/// Hands `visit` the records of that type, if the player has any.
template <class F>
void WithRecords(GiftsType type, F visit) {
  const Protocol::S2C_info_data& info = Global().InfoData();
  if (type == GiftsType::diamondCard && info.gifts) visit(*info.gifts);
  if (type == GiftsType::palPayCard && info.redeem_cashes) visit(*info.redeem_cashes);
}

}  // namespace

std::string DescribeRecord(const Protocol::GiftRecordData& record) {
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
  if (const auto page = kPages.find(value); page != kPages.end())
    ui->cont_showStatus->SetSelectedIndex(page->second);
}

void GiftWalletUI::OnOpenBefore(const Payload& tab) {
  m_giftsType = TypeOf(tab);
  ui->btn_close->onClick.Set({this, &GiftWalletUI::CtrlCloseUI});
  ui->list_giftWalletList->itemRenderer = {this, &GiftWalletUI::GiftWalletItemRenderList};
}

void GiftWalletUI::OnUpdataInfo() {
  WithRecords(m_giftsType, [this](const auto& records) {
    ui->list_giftWalletList->SetItemCount(static_cast<int>(records.size()));
  });
}

void GiftWalletUI::GiftWalletItemRenderList(int index, Gui::Component& item) {
  WithRecords(m_giftsType, [&](const auto& records) {
    if (index < std::ssize(records)) m_giftWalletItems[item].SetGiftWalletInfo(records[index]);
  });
}

void GiftWalletUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &GiftWalletUICtrl::UpdataRecord});
}

void GiftWalletUICtrl::OpenUI(const Payload& args) {
  if (ui) return;
  const GiftsType type = TypeOf(args);
  if (type == GiftsType::palPayCard)
    SendCtrl(CtrlMsg::RequsetRedeemRecord, Protocol::C2S_info::field_redeem_cashes);
  if (type == GiftsType::diamondCard) SendCtrl(CtrlMsg::RequsetRedeemRecord, Protocol::C2S_info::field_gifts);
  OpenNewUI(args);
}

void GiftWalletUICtrl::UpdataRecord() {
  if (ui) ui->OnUpdataInfo();
}

}  // namespace ProjectApp
