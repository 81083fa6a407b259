#pragma once

#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/CS602_rateUs/CS602_rateUs.h"

namespace ProjectApp {

class FeedBackUICtrl;
class FullRateUICtrl;
class RateUsUICtrl;

/// One of the five stars.
class StarGCtrl : public GCtrl<UI::CS602_rateUs::btn_star> {
 public:
  using GCtrl::GCtrl;

  /// Selects a page of `btn_star`: unlit or lit.
  void SetStatus(int index) { ui->cont_starStatus->SetSelectedIndex(index); }

  int Index = 0;  ///< From the left.
};

/// Asks for one to five stars.
class RateUsUI : public Screen<UI::CS602_rateUs::com_rateUs, RateUsUICtrl> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnItemRenderer(int index, Gui::Component& row);
  void StarClickEvent(Gui::Element& star);
  /// Lights the stars up to that index.
  void SetStarLevel(int level);

  ListRows<StarGCtrl> m_starItems;
};

/// Sends a player who gives five stars on to the store, and any other to the feedback mail.
class RateUsUICtrl : public ScreenCtrl<RateUsUI> {
 public:
  RateUsUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenRateUsUI, UICtrlMsg::C_CloseRateUsUI, CommonUIConfig::RateUsUI) {}

  void OpenUI(const Payload& args = {}) override;
  /// `index` counts the stars from 0; below 0 none is chosen yet.
  void SetRateUs(int index);
};

/// Thanks the player and offers the game's page in the store.
class FullRateUI : public Screen<UI::CS602_rateUs::com_fullRate, FullRateUICtrl> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
};

class FullRateUICtrl : public ScreenCtrl<FullRateUI> {
 public:
  FullRateUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenFullRateUI, UICtrlMsg::C_CloseFullRateUI, CommonUIConfig::RateUsUI) {}

  void OnFullRate();
};

/// Offers the device's feedback mail.
class FeedBackUI : public Screen<UI::CS602_rateUs::com_feedBack, FeedBackUICtrl> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
};

class FeedBackUICtrl : public ScreenCtrl<FeedBackUI> {
 public:
  FeedBackUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenFeedBackUI, UICtrlMsg::C_CloseFeedBackUI, CommonUIConfig::FeedBackUI) {}

  void OnFeedBack();
};

}  // namespace ProjectApp
