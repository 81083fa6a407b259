#pragma once

#include "app/protocol/player_info.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/C503_redeem/C503_redeem.h"

namespace ProjectApp {

/// Which records the wallet lists; the numbers are those of the cash-out screen's tabs. Any other lists none.
enum class GiftsType { diamondCard = 0, palPayCard = 1 };

std::string DescribeRecord(const Protocol::GiftRecordData& record);
std::string DescribeRecord(const Protocol::CashRecordData& record);

/// One redeem, with its date and state.
class GiftWalletItemGCtrl : public GCtrl<UI::C503_redeem::com_giftWalletIten> {
 public:
  using GCtrl::GCtrl;

  template <class Record>
  void SetGiftWalletInfo(const Record& record) {
    ui->text_gift->SetText(DescribeRecord(record));
    SetTime(record.time);
    SetStatus(record.status);
  }

 private:
  void SetTime(int timeStamp);
  void SetStatus(int value);
};

/// The player's redeems of one kind.
class GiftWalletUI : public Screen<UI::C503_redeem::com_giftWallet> {
 public:
  void OnUpdataInfo();

  const Nullable<std::vector<Protocol::GiftRecordData>>& DiamondsCardList() const;
  const Nullable<std::vector<Protocol::CashRecordData>>& PayPalCardList() const;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload& tab) override;
  void OnOpen(const Payload&) override { OnUpdataInfo(); }
  void GiftWalletItemRenderList(int index, Gui::Component& item);
  /// The record at that index, or null past the end.
  const Protocol::GiftRecordData* SetDiamondCardItemInfo(int index) const;
  const Protocol::CashRecordData* SetPayPalCardItemInfo(int index) const;

  GiftsType m_giftsType{};
  ListRows<GiftWalletItemGCtrl> m_giftWalletItems;
};

class GiftWalletUICtrl : public ScreenCtrl<GiftWalletUI> {
 public:
  GiftWalletUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenGiftWalletUI, UICtrlMsg::C_CloseGiftWalletUI, CommonUIConfig::RedeemUI) {}

  /// Takes the tab's index, an int.
  void OpenUI(const Payload& args = {}) override;

 private:
  void AddListener() override;
  void UpdataRecord();
};

}  // namespace ProjectApp
