#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/C501_invite/C501_invite.h"

namespace ProjectApp {

/// The player's own code and link, to copy or share, and what invitations have brought in.
class InviteUI : public Screen<UI::C501_invite::com_invite> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void AddListener() override;
  void OnOpen(const Payload&) override { OnUpdataInfo(); }
  void OnUpdataInfo();
  void GoToWakeUp();
};

class InviteUICtrl : public ScreenCtrl<InviteUI> {
 public:
  InviteUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenInviteUI, UICtrlMsg::C_CloseInviteUI, CommonUIConfig::InviteUI) {}
};

}  // namespace ProjectApp
