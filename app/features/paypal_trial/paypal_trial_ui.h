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
  void CancelPayPalTickTimer();
  void StartAdTickTimer();
  void RefreshAdCountDown();

  Handle<PayPalTrialModel> m_model;
  std::shared_ptr<TimerInfo> m_adTickTimer;
  std::shared_ptr<TimerInfo> m_paypalTickTimer;
};

/// The trial's three requests.
namespace PayPalTrialProxy {
void SendPayPalTrialInfoReq();
void SendFriendInfoReq(const std::vector<std::string>& friendUIDs);
void SendReduceTimeReq();
}  // namespace PayPalTrialProxy

/// Also keeps `PayPalTrialModel` up to date from the server. Replies with an error are dropped.
class PayPalTrialUICtrl : public ScreenCtrl<PayPalTrialUI> {
 public:
  PayPalTrialUICtrl()
      : ScreenCtrl(UICtrlMsg::PayPalTrialUI_Open, UICtrlMsg::PayPalTrialUI_Close,
                   CommonUIConfig::PayPalTrialUI) {}

  void OpenUI(const Payload& args = {}) override;
  void OnAdClick();
  void OnGetClick();
  void OnShareClick();
  void OnFriendsClick();

 private:
  void OnInit() override;
  void AddListener() override;
  void AddServerListener() override;

  void OnGameStart() { PayPalTrialProxy::SendPayPalTrialInfoReq(); }
  void OnWatchVideoFinish(bool isSuccess);
  void OnReduceTimeResp(const Protocol::S2C_paypaltrial_reduce_time& reply);
  void OnInfoUodate(const Protocol::S2C_info& reply);
  void OnPayPalTrialInfoUpdate(const Protocol::PayPalTrialInfo& state);
  void OnInviteInfoUpdate(const Protocol::Invite& invite);
  void OnFriendInfoRespond(const Protocol::S2C_friends_info& reply);
  void RefreshScreen();

  Handle<PayPalTrialModel> m_model;
  std::vector<std::string> m_friends;  ///< User ids.
};

}  // namespace ProjectApp
