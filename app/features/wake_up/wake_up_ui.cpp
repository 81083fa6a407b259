#include "app/features/wake_up/wake_up_ui.h"

#include "app/features/invite/invited_wake_up_global.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {

using namespace Protocol;
using UI::C502_wakeUp::com_wakeUp;

namespace {

std::span<const WakeUpCommission> Friends() {
  const auto& friends = Global().InfoData().rank_commision;
  if (!friends) return {};
  return *friends;
}

}  // namespace

void WakeUpItemGCtrl::OnFreshView() {
  std::int64_t pending = 0;
  for (const auto& [source, amount] : mData.pending_commission) pending += amount;
  ui->text_playerName->SetText(mData.nick);
  ui->text_total->SetText(ToText(mData.commission));
  ui->text_pending->SetText(ToText(pending));
  Global().GetPlayerHead(ui->gld_head, mData.icon);
}

void WakeUpUI::OnOpenBefore(const Payload&) {
  ui->btn_free->onClick.Set({Ctrl(), &WakeUpUICtrl::OnFreeVideo});
  ui->btn_needHelp->onClick.Set([] { SendUI(UICtrlMsg::C_OpenWakeUpRuleUI); });
  ui->btn_invited->onClick.Set({this, &WakeUpUI::GoToInvite});
  ui->btn_close->onClick.Set({this, &WakeUpUI::CtrlCloseUI});
  ui->list_friendList->itemRenderer = {this, &WakeUpUI::WakeUpItemRenderList};
  ui->list_friendList->SetVirtual();
}

void WakeUpUI::AddListener() {
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &WakeUpUI::SetWakeUpInfo});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Module_RankCommissionChange, {this, &WakeUpUI::SetFriendList});
}

void WakeUpUI::OnOpen(const Payload&) {
  SetWakeUpInfo();
  SetFriendList();
}

void WakeUpUI::SetWakeUpInfo() {
  const InvitedWakeUpGlobal& figures = Invitations();
  ui->text_allFriends->SetText(ToText(figures.Summary()));
  ui->text_activedNumber->SetText(ToText(figures.ActivedNumber()));
  ui->text_receivedReward->SetText(ToText(figures.SummaryTotal()));
  ui->text_pendingReward->SetText(ToText(figures.SummaryPending()));
  ui->btn_free->SetEnabled(figures.ActivedNumber() > 0 || figures.SummaryPending() > 0);
}

void WakeUpUI::SetFriendList() {
  const int count = static_cast<int>(Friends().size());
  if (count > 0) ui->list_friendList->SetItemCount(count);
  ui->cont_friendIsNull->SetSelectedIndex(count > 0 ? com_wakeUp::Friendisnull_haveFriends
                                                    : com_wakeUp::Friendisnull_noFriends);
}

void WakeUpUI::WakeUpItemRenderList(int index, Gui::Component& row) {
  if (index < std::ssize(Friends())) m_wakeUpItems[row].SetData(Friends()[index]);
}

void WakeUpUI::GoToInvite() {
  CtrlCloseUI();
  SendUI(UICtrlMsg::C_OpenInviteUI);
}

void WakeUpUICtrl::AddServerListener() {
  ListenToServer<S2C_invite_wakeup_collect>({this, &WakeUpUICtrl::OnS2C_invite_wakeUp_collect});
}

void WakeUpUICtrl::OpenUI(const Payload& args) {
  if (ui) return;
  OpenNewUI(args);
  C2S_info request;
  request.data.emplace().fields = {C2S_info::field_rank_commision};
  request.Send();
}

void WakeUpUICtrl::OnFreeVideo() {
  ChannelMgr::Instance().ShowVideoAd({this, [this](bool isRewarded) {
                                        if (isRewarded) OnInvitedWakeUp();
                                      }});
  ChannelMgr::Instance().SendStatisticEvent("wakeUp_ui_wakeup_btn_click");
}

void WakeUpUICtrl::OnInvitedWakeUp() {
  C2S_invite_wakeup wakeUp;
  wakeUp.data.emplace();
  wakeUp.Send();
  C2S_invite_wakeup_collect collect;
  collect.data.emplace();
  collect.Send();
}

void WakeUpUICtrl::OnS2C_invite_wakeUp_collect(const S2C_invite_wakeup_collect& reply) {
  // Both are read now: the new figures follow this reply, long before the player asks for the count-up.
  const int collected = Invitations().SummaryPending();
  const double balance = Global().Diamonds();
  if (!reply.err.empty() || collected <= 0) return;

  const Action finish{this, [this] {
                        if (ui) ui->SetWakeUpInfo();
                        SendUI(UICtrlMsg::CongratulationUI_Close);
                      }};
  Global().ShowInterstitialCongratulateView(
      "congratulation_diamond", collected, "You've got {0} Diamonds",
      [=] { Global().ShowRewardAni(RewardType::diamond, balance, balance + collected, finish); });
  ChannelMgr::Instance().SendStatisticEvent("wakeUp_ui_wakeup_btn_click_success");
}

void WakeUpRuleUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isNeedUIMaskCloseUIEvent = true;
}

}  // namespace ProjectApp
