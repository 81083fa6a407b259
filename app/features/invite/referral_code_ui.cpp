#include "app/features/invite/referral_code_ui.h"

#include "app/features/invite/invited_wake_up_global.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/core/app.h"
#include "framework/core/timer.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {

using namespace Protocol;

namespace {
/// The busy window that waits for the answer has no time-out of its own, so an answer that never comes
/// while the link stays up would leave the game blocked under it for good. After this long the code counts
/// as refused, and the player can try again.
constexpr float kReplyPatienceSeconds = 15;
}  // namespace

void ReferralCodeUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isNeedUIAnimation = true;
}

void ReferralCodeUI::OnOpen(const Payload&) {
  text_invateRewards->SetText(Format("+ {0}", Invitations().BeInviteReward()));
  btn_inviteGo->onClick.Set(
      {this, [this] { Ctrl()->OnInvitedGoEvent(textp_InputCode ? textp_InputCode->Text() : ""); }});
  ui->btn_close->onClick.Set({this, &ReferralCodeUI::CtrlCloseUI});
}

void ReferralCodeUI::ShowError() {
  cont_ErrTextShow->SetSelectedIndex(UI::C501_invite::com_referralCodePop::Errtextshow_haveErr);
}

void ReferralCodeUIRealize::OnBind() {
  textp_InputCode = ui->textp_InputCode;
  text_invateRewards = ui->text_invateRewards;
  cont_ErrTextShow = ui->cont_ErrTextShow;
  btn_inviteGo = ui->btn_inviteGo;
}

void ReferralCodeUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::OpenReferralCode, {this, &BaseUICtrl::OpenUI});
}

void ReferralCodeUICtrl::AddServerListener() {
  ListenToServer<S2C_invited>({this, &ReferralCodeUICtrl::OnS2C_invited});
}

void ReferralCodeUICtrl::CloseUI(const Payload& args) {
  ScreenCtrl::CloseUI(args);
  SendCtrl(CtrlMsg::NextGameStartProcess);
}

void ReferralCodeUICtrl::OnInvitedGoEvent(const std::string& code) {
  if (code.empty()) {
    if (ui) ui->ShowError();
  } else {
    C2S_invited request;
    request.data.emplace().code = code;
    request.Send();
    SendUI(UICtrlMsg::GameLoadingUI_Open, WaitTimeActionClass{.waitTime = -1});
    TimerUtil::GlobalSimpleTimer()->AddTimer(kReplyPatienceSeconds, {this, &ReferralCodeUICtrl::Refuse});
  }
  ChannelMgr::Instance().SendStatisticEvent("invite_ui_invite_link_input_btn_click");
}

void ReferralCodeUICtrl::OnS2C_invited(const S2C_invited& reply) {
  if (!reply.err.empty()) return Refuse();
  StopWaiting();
  Congratulate();
  ChannelMgr::Instance().SendStatisticEvent("invite_ui_invite_link_input_success");
}

void ReferralCodeUICtrl::StopWaiting() {
  TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &ReferralCodeUICtrl::Refuse});
  SendUI(UICtrlMsg::GameLoadingUI_Close);
}

void ReferralCodeUICtrl::Refuse() {
  StopWaiting();
  if (ui) ui->ShowError();
}

void ReferralCodeUICtrl::Congratulate() {
  const int reward = static_cast<int>(Invitations().BeInviteReward());
  const Action finish{this, [this] {
                        SendUI(UICtrlMsg::CongratulationUI_Close);
                        CloseUI();
                      }};
  Global().ShowInterstitialCongratulateView("congratulation_diamond", reward, "You've got {0} Diamonds", [=] {
    // The server sent the new balance ahead of its reply.
    Global().ShowRewardAni(RewardType::diamond, Global().Diamonds() - reward, Global().Diamonds(), finish);
  });
}

}  // namespace ProjectApp
