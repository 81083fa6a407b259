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

 private:
  void OnFreshView() override;
};

/// The map of daily rewards over today's check-in button. It shows the player's record and never changes it.
class CheckInUI : public Screen<UI::CS604_checkIn::com_checkIn, CheckInUICtrl> {
 public:
  void ShowUI();

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnBind() override;
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override { ShowUI(); }
  void ShowMap();
  void ShowBottom();
  void CloseEvent();

  std::vector<Owned<CheckInBoxGCtrl>> m_boxDayList;
};

/// Takes a check-in from the button through its video and the server to the reward and the announcement.
class CheckInUICtrl : public ScreenCtrl<CheckInUI> {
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
