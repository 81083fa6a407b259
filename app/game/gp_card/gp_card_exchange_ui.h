#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS611_googleplayCard/CS611_googleplayCard.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// The wallet of cards won with box fish. Its figures live in the save record.
class GPCardExchangeModel : public BaseModel {
 public:
  /// The row of the card table that is offered next.
  int GooglePlayCardID() const;
  bool IsGooglePlayCardVisable() const;
  /// The table has a card left, and today's limit is not reached.
  bool CanAddGooglePlayCard() const;

  /// Also moves on to the next row.
  void AddGooglePlayCard(float value);
  void AddGooglePlayCardFromOtherModule(float value);

 private:
  void AddListener() override;
};

/// Shows the wallet's total. Its exchange button only says that there is too little.
class GPCardExchangeUI : public Screen<UI::CS611_googleplayCard::com_gpCardExchange> {
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override;
};

class GPCardExchangeUICtrl : public ScreenCtrl<GPCardExchangeUI> {
 public:
  GPCardExchangeUICtrl()
      : ScreenCtrl(UICtrlMsg::GPCardExchangeUI_Open, UICtrlMsg::GPCardExchangeUI_Close,
                   CommonUIConfig::GooglePlayCardUI) {}
};

}  // namespace ProjectApp
