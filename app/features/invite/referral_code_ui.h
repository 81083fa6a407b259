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

 protected:
  Handle<Gui::TextInput> textp_InputCode;
  Handle<Gui::TextField> text_invateRewards;
  Handle<Gui::Controller> cont_ErrTextShow;
  Handle<Gui::Button> btn_inviteGo;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override;
};

/// The referral-code window as it opens: it takes the input, the reward line, the error page and the button.
class ReferralCodeUIRealize : public ReferralCodeUI {
  void OnBind() override;
};

class ReferralCodeUICtrl : public ScreenCtrl<ReferralCodeUIRealize> {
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
