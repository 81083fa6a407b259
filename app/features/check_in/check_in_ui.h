#pragma once

#include "app/protocol/check_in.h"
#include "app/shell/g_ctrl.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/CS604_checkIn/CS604_checkIn.h"

namespace ProjectApp {

class CheckInUICtrl;

/// One box of the map; its data is the day.
class CheckInBoxGCtrl : public GCtrl<UI::CS604_checkIn::com_box, int> {
 public:
  using GCtrl::GCtrl;

 protected:
  Handle<Gui::TextField> text_day;
  Handle<Gui::TextField> text_diamondNum;
  Handle<Gui::Controller> cont_showStatus;

 private:
  void OnFreshView() override;
};

/// The box as it is made: it takes its day, its reward and its claimed mark.
class CheckInBoxGCtrlRealize : public CheckInBoxGCtrl {
 public:
  using CheckInBoxGCtrl::CheckInBoxGCtrl;

 private:
  void OnBind() override;
};

/// The map of daily rewards over today's check-in button. It shows the player's record and never changes it.
class CheckInUI : public Screen<UI::CS604_checkIn::com_checkIn, CheckInUICtrl> {
 public:
  void ShowUI();

 protected:
  Handle<Gui::Controller> mapStatus;
  Handle<Gui::Button> btn_get;
  Handle<Gui::Controller> lastDayStatus;
  Handle<Gui::Controller> cont_btnVedio;
  Handle<Gui::TextField> text_todayReward;
  Handle<Gui::TextField> text_tomorrowReward;
  std::vector<Owned<CheckInBoxGCtrlRealize>> boxDayList;  ///< From the first box of the map.

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void ShowMap();
  void ShowBottom();
  void CloseEvent();
};

/// The check-in screen as it opens: it makes a controller for each box of the map and takes the map's page
/// and the children of the bottom panel.
class CheckInUIRealize : public CheckInUI {
  void OnBind() override;
  void OnOpen(const Payload&) override { ShowUI(); }
};

/// Takes a check-in from the button through its video and the server to the reward and the announcement.
class CheckInUICtrl : public ScreenCtrl<CheckInUIRealize> {
 public:
  CheckInUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenCheckInUI, UICtrlMsg::C_CloseCheckInUI, CommonUIConfig::CheckInUI) {}

  void CheckInEvent();
  /// Tells every player's marquee.
  static void SendCheckInBroadcast();
  /// The same, after the interstitial if today's row asks for one.
  static void CongratulationCallback();

 private:
  void AddListener() override;
  void AddServerListener() override;
  void OnUpdataInfo();
  void PlayVideoAdsCallback(bool isTrue);
  void RequsetCheckIn();
  void OnS2C_CheckIn(const Protocol::S2C_daily_check_in& reply);
};

}  // namespace ProjectApp
