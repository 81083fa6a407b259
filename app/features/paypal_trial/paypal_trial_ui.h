#pragma once

#include "app/features/paypal_trial/paypal_trial_model.h"
#include "app/protocol/redeem.h"
#include "app/protocol/social.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/CS610_paypalTrial/CS610_paypalTrial.h"
#include "framework/core/timer.h"

namespace ProjectApp {

class PayPalTrialUICtrl;

/// The trial's amount, its two requirements and their countdowns.
class PayPalTrialUI : public Screen<UI::CS610_paypalTrial::com_paypalTrial, PayPalTrialUICtrl> {
 public:
  void RefreshDisplay();

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnBind() override;
  void OnOpenBefore(const Payload&) override;
  void OnClose() override;

  void RefreshButtonState();
  void StartPayPalTickTimer();
  void RefreshPayPalCountDown();
  /// Once a countdown has run, it leaves the clock at zero.
  void CancelPayPalTickTimer();
  void StartAdTickTimer();
  void RefreshAdCountDown();
  /// Once a countdown has run, it leaves the button as the state says.
  void CancelAdTickTimer();
  /// "HH:MM:SS", with as many digits for the hours as they take.
  static std::string GetTimeDiffHour(int diff);

  Handle<PayPalTrialModel> m_model;
  std::shared_ptr<TimerInfo> m_adTickTimer;
  std::shared_ptr<TimerInfo> m_paypalTickTimer;
};

/// The trial's three requests, and the replies that it hands to the trial controller. Replies with an error
/// are dropped.
class PayPalTrialProxy : public Trackable, public Subscriber {
 public:
  explicit PayPalTrialProxy(Handle<PayPalTrialUICtrl> ctrl) : ctrl(ctrl) {}

  void AddServerListener();
  void RemoveServerListener() { StopListening(); }
  void SendPayPalTrialInfoReq();
  void SendFriendInfoReq(const std::vector<std::string>& friendUIDs);
  void SendReduceTimeReq();

 private:
  void OnReduceTimeResp(const Protocol::S2C_paypaltrial_reduce_time& reply);
  void OnInfoUpdate(const Protocol::S2C_info& reply);
  void OnFriendInfoRespond(const Protocol::S2C_friends_info& reply);

  Handle<PayPalTrialUICtrl> ctrl;
};

/// Also keeps `PayPalTrialModel` up to date from the server.
class PayPalTrialUICtrl : public ScreenCtrl<PayPalTrialUI> {
 public:
  PayPalTrialUICtrl()
      : ScreenCtrl(UICtrlMsg::PayPalTrialUI_Open, UICtrlMsg::PayPalTrialUI_Close,
                   CommonUIConfig::PayPalTrialUI) {}

  void OpenUI(const Payload& args = {}) override;
  void OnCloseClick() { CloseUI(); }
  void OnAdClick();
  void OnGetClick();
  void OnShareClick();
  void OnFriendsClick();

  // The server's replies, by way of the proxy.
  void OnReduceTimeResp(const Protocol::S2C_paypaltrial_reduce_time_data& data);
  void OnInfoUodate(const Protocol::S2C_info_data& data);
  void OnFriendInfoRespond(const Protocol::S2C_friends_info_data& data);

 private:
  void OnInit() override;
  void AddListener() override;
  void AddServerListener() override;
  void RemoveServerListener() override;

  void OnGameStart() { proxy->SendPayPalTrialInfoReq(); }
  void OnWatchVideoFinish(bool isSuccess);
  void OnPayPalTrialInfoUpdate(const Protocol::PayPalTrialInfo& state);
  void OnInviteInfoUpdate(const Protocol::Invite& invite);
  void RefreshScreen();

  Handle<PayPalTrialModel> m_model;
  Owned<PayPalTrialProxy> proxy;
  std::vector<std::string> m_friends;  ///< User ids.
};

}  // namespace ProjectApp
