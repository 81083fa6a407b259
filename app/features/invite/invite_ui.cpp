/*
 * Shows the player's invitation code, link and earnings, and wires the buttons that copy, share or
 * lead to other screens. The figures come from Invitations() and are written on opening and again
 * at every info update. The copy and share functions read the code or link at the moment of the
 * click, not from the text on screen.
 */
#include "app/features/invite/invite_ui.h"

#include "app/features/invite/invited_wake_up_global.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/net/channel/channel.h"

namespace ProjectApp {

namespace {

void CopyCode() {
  Channel::Current().copy(Invitations().InvitedCode(), "copy code succeed!");
  ChannelMgr::Instance().SendStatisticEvent("invite_ui_invitecode_copy_btn_click");
}

void CopyLink() {
  Channel::Current().copy(Invitations().InvitedLink(), "copy link succeed!");
  ChannelMgr::Instance().SendStatisticEvent("invite_ui_invite_link_copy_btn_click");
}

void ShareCode() {
  // Shares the code alone, without the link. The statistic counts the click, whatever comes of the
  // sharing.
  ChannelMgr::Instance().Share(Invitations().InvitedCode(), /*isWhitelist=*/true);
  ChannelMgr::Instance().SendStatisticEvent("invite_ui_distribution_btn_get_click");
}

}  // namespace

void InviteUI::InitUICom() {
  if (btn_wakeUp) btn_wakeUp->onClick.Set({this, &InviteUI::GoToWakeUp});
  if (btn_invitationCode) btn_invitationCode->onClick.Set(CopyCode);
  if (btn_invitationLink) btn_invitationLink->onClick.Set(CopyLink);
  if (btn_beinvited) btn_beinvited->onClick.Set([] { SendUI(UICtrlMsg::C_OpenReferralCodeUI); });
  if (btn_shareInvited) btn_shareInvited->onClick.Set(ShareCode);
  ui->btn_close->onClick.Set({this, &InviteUI::CtrlCloseUI});
}

void InviteUI::AddListener() {
  // The screen itself listens here, and an update runs the same method as opening does, so a new
  // figure needs adding in one place only.
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &InviteUI::OnUpdataInfo});
}

void InviteUI::OnUpdataInfo() {
  const InvitedWakeUpGlobal& figures = Invitations();
  text_diamondsNumber->SetText(figures.InvitedObtainString());
  // Both controllers take the same index, so that the top and bottom panels agree on whether gifts
  // are on.
  cont_topGiftStatus->SetSelectedIndex(Global().GiftSwitchInt());
  cont_bottomGiftStatus->SetSelectedIndex(Global().GiftSwitchInt());
  text_invitationCode->SetText(figures.InvitedCode());
  text_invitationLink->SetText(figures.InvitedLink());
  // A player who has already been invited can't enter another referral code, so the button goes
  // off.
  btn_beinvited->SetEnabled(!figures.Invited());
  btn_beinvited->SetTitle(Format("BE  INVITED + {0}", figures.BeInviteReward()));
  text_friendNumber->SetText(ToText(figures.Summary()));
  text_invatationRewards->SetText(figures.InviteTotalObtainString());
}

void InviteUI::GoToWakeUp() {
  SendUI(UICtrlMsg::C_OpenWakeUpUI);
  CtrlCloseUI();
}

void InviteUIRealize::OnBind() {
  text_diamondsNumber = ui->com_invitedStatus->text_diamondsNumber;
  text_friendNumber = ui->text_friendNumber;
  text_invatationRewards = ui->text_invatationRewards;
  // The code and the link are text fields inside their own copy buttons, so these buttons must
  // exist here.
  text_invitationCode = ui->btn_invitationCode->text_invitationCode;
  text_invitationLink = ui->btn_invitationLink->text_invitationLink;
  btn_beinvited = ui->btn_beinvited;
  btn_shareInvited = ui->btn_shareInvited;
  btn_wakeUp = ui->btn_wakeUp;
  btn_invitationCode = ui->btn_invitationCode;
  btn_invitationLink = ui->btn_invitationLink;
  // Two controllers share the name cont_invitedStatus: this one belongs to the nested status
  // panel, the next to the screen itself.
  cont_topGiftStatus = ui->com_invitedStatus->cont_invitedStatus;
  cont_bottomGiftStatus = ui->cont_invitedStatus;
}

}  // namespace ProjectApp
