#pragma once

#include "app/features/paypal_trial/paypal_trial_model.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/CS610_paypalTrial/CS610_paypalTrial.h"

namespace ProjectApp {

/// One invited friend.
class PayPalTrialFriendItemGCtrl
    : public GCtrl<UI::CS610_paypalTrial::com_friendItem, PayPalTrialFriendInfo> {
 public:
  using GCtrl::GCtrl;

 private:
  void AddListener() override {
    ui->btn_Inviting->onClick.Set({this, &PayPalTrialFriendItemGCtrl::OnInvitingClick});
  }
  void OnFreshView() override;
  /// Shows the picture fetched from `url`, unless the row has moved on to another friend meanwhile.
  void OnDownloadImage(const std::string& url, const std::shared_ptr<const Sprite>& head);
  /// Tells nobody: the server has no such request.
  void OnInvitingClick();
};

class PayPalTrialFriendsUI : public Screen<UI::CS610_paypalTrial::com_paypalTrialFriends> {
  void SetUIInfo(UIInfo& info) override;
  void OnBind() override;
  void OnOpen(const Payload&) override;
  /// Lists the friends, once the server has described them.
  void RefreshDisplay();
  void RenderFriendListItem(int index, Gui::Component& item);

  Handle<PayPalTrialModel> m_trial;
  ListRows<PayPalTrialFriendItemGCtrl> m_friendItems;
};

class PayPalTrialFriendsUICtrl : public ScreenCtrl<PayPalTrialFriendsUI> {
 public:
  PayPalTrialFriendsUICtrl()
      : ScreenCtrl(UICtrlMsg::PayPalTrialFriendsUI_Open, UICtrlMsg::PayPalTrialFriendsUI_Close,
                   CommonUIConfig::PayPalTrialUI) {}
};

}  // namespace ProjectApp
