#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/C501_invite/C501_invite.h"

namespace ProjectApp {

/// The player's own code and link, to copy or share, and what invitations have brought in.
class InviteUI : public Screen<UI::C501_invite::com_invite> {
 protected:
  Handle<Gui::TextField> text_diamondsNumber;
  Handle<Gui::TextField> text_friendNumber;
  Handle<Gui::TextField> text_invatationRewards;
  Handle<Gui::TextField> text_invitationCode;
  Handle<Gui::TextField> text_invitationLink;
  Handle<Gui::Button> btn_beinvited;
  Handle<Gui::Button> btn_shareInvited;
  Handle<Gui::Button> btn_wakeUp;
  Handle<Gui::Component> btn_invitationCode;
  Handle<Gui::Component> btn_invitationLink;
  Handle<Gui::Controller> cont_topGiftStatus;
  Handle<Gui::Controller> cont_bottomGiftStatus;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override { InitUICom(); }
  /// Wires the buttons that the component has.
  void InitUICom();
  void AddListener() override;
  void OnOpen(const Payload&) override { OnUpdataInfo(); }
  void OnUpdataInfo();
  void GoToWakeUp();
};

/// The invitation screen as it opens: it takes the figures, the code and link and the buttons.
class InviteUIRealize : public InviteUI {
  void OnBind() override;
};

class InviteUICtrl : public ScreenCtrl<InviteUIRealize> {
 public:
  InviteUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenInviteUI, UICtrlMsg::C_CloseInviteUI, CommonUIConfig::InviteUI) {}
};

}  // namespace ProjectApp
