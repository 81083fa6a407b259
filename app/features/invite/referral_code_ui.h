#pragma once

#include "app/protocol/social.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/C501_invite/C501_invite.h"

namespace ProjectApp {

class ReferralCodeUICtrl;

/// Takes the code of the friend who invited the player. It stays open after a wrong one.
class ReferralCodeUI : public Screen<UI::C501_invite::com_referralCodePop, ReferralCodeUICtrl> {
 public:
  void ShowError();

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override;
};

class ReferralCodeUICtrl : public ScreenCtrl<ReferralCodeUI> {
 public:
  ReferralCodeUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenReferralCodeUI, UICtrlMsg::C_CloseReferralCodeUI,
                   CommonUIConfig::InviteUI) {}

  /// Always moves the game-start sequence on.
  void CloseUI(const Payload& args = {}) override;
  /// Sends the code as typed, and blocks input until the answer comes or is given up on.
  void OnInvitedGoEvent(const std::string& code);

 private:
  void AddListener() override;
  void AddServerListener() override;
  void OnS2C_invited(const Protocol::S2C_invited& reply);
  void StopWaiting();
  void Refuse();
  void Congratulate();
};

}  // namespace ProjectApp
