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
  ChannelMgr::Instance().Share(Invitations().InvitedCode(), /*isWhitelist=*/true);
  ChannelMgr::Instance().SendStatisticEvent("invite_ui_distribution_btn_get_click");
}

}  // namespace

void InviteUI::OnOpenBefore(const Payload&) {
  ui->btn_wakeUp->onClick.Set({this, &InviteUI::GoToWakeUp});
  ui->btn_invitationCode->onClick.Set(CopyCode);
  ui->btn_invitationLink->onClick.Set(CopyLink);
  ui->btn_beinvited->onClick.Set([] { SendUI(UICtrlMsg::C_OpenReferralCodeUI); });
  ui->btn_shareInvited->onClick.Set(ShareCode);
  ui->btn_close->onClick.Set({this, &InviteUI::CtrlCloseUI});
}

void InviteUI::AddListener() {
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &InviteUI::OnUpdataInfo});
}

void InviteUI::OnUpdataInfo() {
  const InvitedWakeUpGlobal& figures = Invitations();
  ui->com_invitedStatus->text_diamondsNumber->SetText(figures.InvitedObtainString());
  ui->com_invitedStatus->cont_invitedStatus->SetSelectedIndex(Global().GiftSwitchInt());
  ui->cont_invitedStatus->SetSelectedIndex(Global().GiftSwitchInt());
  ui->btn_invitationCode->text_invitationCode->SetText(figures.InvitedCode());
  ui->btn_invitationLink->text_invitationLink->SetText(figures.InvitedLink());
  ui->btn_beinvited->SetEnabled(!figures.Invited());
  ui->btn_beinvited->SetTitle(Format("BE  INVITED + {0}", figures.BeInviteReward()));
  ui->text_friendNumber->SetText(ToText(figures.Summary()));
  ui->text_invatationRewards->SetText(figures.InviteTotalObtainString());
}

void InviteUI::GoToWakeUp() {
  SendUI(UICtrlMsg::C_OpenWakeUpUI);
  CtrlCloseUI();
}

}  // namespace ProjectApp
