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
  void SetGooglePlayCardID(int id);
  /// The dollars granted so far.
  float TotalGooglePlayCard() const;
  void SetTotalGooglePlayCard(float value);
  /// The cards granted since the server's day last changed.
  int TodayAddGPCardCount() const;
  void SetTodayAddGPCardCount(int count);

  bool IsGooglePlayCardVisable() const;
  /// The table has a card left, and today's limit is not reached.
  bool CanAddGooglePlayCard() const;

  /// Also moves on to the next row.
  void AddGooglePlayCard(float value);
  void AddGooglePlayCardFromOtherModule(float value);

 private:
  void AddListener() override;
  void OnNewDay() { SetTodayAddGPCardCount(0); }
};

/// Shows the wallet's total. Its exchange button only says that there is too little.
class GPCardExchangeUI : public Screen<UI::CS611_googleplayCard::com_gpCardExchange> {
 protected:
  Handle<Gui::Button> btn_close;
  Handle<Gui::Button> btn_exchange;
  Handle<Gui::TextField> text_value;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override;
};

/// The wallet as it opens: it takes the total and the close button from the figure on it.
class GPCardExchangeUIRealize : public GPCardExchangeUI {
  void OnBind() override;
};

class GPCardExchangeUICtrl : public ScreenCtrl<GPCardExchangeUIRealize> {
 public:
  GPCardExchangeUICtrl()
      : ScreenCtrl(UICtrlMsg::GPCardExchangeUI_Open, UICtrlMsg::GPCardExchangeUI_Close,
                   CommonUIConfig::GooglePlayCardUI) {}
};

}  // namespace ProjectApp
