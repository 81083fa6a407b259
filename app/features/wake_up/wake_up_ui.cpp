/*
 * Shows the player's invited friends with their commissions, and lets the player wake them and
 * collect what is pending after a video ad. Opening draws the figures at hand and then requests a
 * fresh commission list. Two messages refresh separate parts: one the totals, the other the friend
 * list and its empty state. A rewarded ad sends the wake-up and collect requests, and the collect
 * reply starts the congratulation and the diamond count-up.
 */
#include "app/features/wake_up/wake_up_ui.h"

#include "app/features/invite/invited_wake_up_global.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {

using namespace Protocol;
using UI::C502_wakeUp::com_wakeUp;

namespace {

// A view of the list in the player's record, not a copy: take it anew for each use rather than
// keep it across an update. An absent list reads as empty.
std::span<const WakeUpCommission> Friends() {
  const auto& friends = Global().InfoData().rank_commision;
  if (!friends) return {};
  return *friends;
}

}  // namespace

void WakeUpItemGCtrl::SetUserInfo() {
  // Pending commission arrives split by source; amounts of 3 and 4 show as 7.
  std::int64_t pending = 0;
  for (const auto& [source, amount] : mData.pending_commission) pending += amount;
  text_playerName->SetText(mData.nick);
  text_total->SetText(ToText(mData.commission));
  text_pending->SetText(ToText(pending));
  Global().GetPlayerHead(gld_head, mData.icon);
}

void WakeUpItemGCtrlRealize::OnBind() {
  text_playerName = ui->text_playerName;
  text_total = ui->text_total;
  text_pending = ui->text_pending;
  gld_head = ui->gld_head;
}

void WakeUpUI::InitUICom() {
  btn_free->onClick.Set({Ctrl(), &WakeUpUICtrl::OnFreeVideo});
  btn_needHelp->onClick.Set([] { SendUI(UICtrlMsg::C_OpenWakeUpRuleUI); });
  btn_invited->onClick.Set({this, &WakeUpUI::GoToInvite});
  ui->btn_close->onClick.Set({this, &WakeUpUI::CtrlCloseUI});
  // The renderer is in place before any item count is set, so the first rows can be drawn.
  list_friendList->itemRenderer = {this, &WakeUpUI::WakeUpItemRenderList};
  list_friendList->SetVirtual();
}

void WakeUpUI::OnOpen(const Payload&) {
  SetWakeUpInfo();
  SetWakeUpSeasonInfo();
  SetFriendIsNullStatus();
}

void WakeUpUI::SetWakeUpInfo() {
  const InvitedWakeUpGlobal& figures = Invitations();
  text_allFriends->SetText(ToText(figures.Summary()));
  text_activedNumber->SetText(ToText(figures.ActivedNumber()));
  text_receivedReward->SetText(ToText(figures.SummaryTotal()));
  text_pendingReward->SetText(ToText(figures.SummaryPending()));
  // Either reason is enough: friends to wake, or a reward still to collect.
  btn_free->SetEnabled(figures.ActivedNumber() > 0 || figures.SummaryPending() > 0);
}

void WakeUpUI::SetWakeUpSeasonInfo() {
  // With no friends the count is left alone; `SetFriendIsNullStatus` turns to the page for that
  // case.
  if (!Friends().empty()) list_friendList->SetItemCount(static_cast<int>(Friends().size()));
}

void WakeUpUI::SetFriendIsNullStatus() {
  cont_friendIsNull->SetSelectedIndex(Friends().empty() ? com_wakeUp::Friendisnull_noFriends
                                                        : com_wakeUp::Friendisnull_haveFriends);
}

void WakeUpUI::WakeUpItemRenderList(int index, Gui::Component& row) {
  // The list can have become shorter since the item count was set, so an index past its end is
  // ignored.
  if (index < std::ssize(Friends())) mWakeUpItems[row].SetData(Friends()[index]);
}

void WakeUpUI::GoToInvite() {
  // This screen closes first, so the invite screen takes its place.
  CtrlCloseUI();
  SendUI(UICtrlMsg::C_OpenInviteUI);
}

void WakeUpUIRealize::OnBind() {
  text_allFriends = ui->text_allFriends;
  text_activedNumber = ui->text_activedNumber;
  text_receivedReward = ui->text_receivedReward;
  text_pendingReward = ui->text_pendingReward;
  btn_free = ui->btn_free;
  btn_invited = ui->btn_invited;
  btn_needHelp = ui->btn_needHelp;
  cont_friendIsNull = ui->cont_friendIsNull;
  list_friendList = ui->list_friendList;
}

void WakeUpUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &WakeUpUICtrl::OnUpdataInfo});
  Listen(ctrlDispatcher, CtrlMsg::Module_RankCommissionChange, {this, &WakeUpUICtrl::OnRank_Commission});
}

void WakeUpUICtrl::AddServerListener() {
  ListenToServer<S2C_invite_wakeup_collect>({this, &WakeUpUICtrl::OnS2C_invite_wakeUp_collect});
}

void WakeUpUICtrl::OnUpdataInfo() {
  if (ui) ui->SetWakeUpInfo();
}

// Both calls are needed: the list may have gained its first friend or lost its last, which changes
// the page as well as the rows.
void WakeUpUICtrl::OnRank_Commission() {
  if (!ui) return;
  ui->SetWakeUpSeasonInfo();
  ui->SetFriendIsNullStatus();
}

void WakeUpUICtrl::OpenUI(const Payload& args) {
  // A second request to open leaves the present screen as it is and sends nothing.
  if (ui) return;
  OpenNewUI(args);
  RequsetC2S_Info();
}

void WakeUpUICtrl::RequsetC2S_Info() {
  C2S_info request;
  // Names the one field wanted, the commission list.
  request.data.emplace().fields = {C2S_info::field_rank_commision};
  request.Send();
}

void WakeUpUICtrl::OnFreeVideo() {
  ChannelMgr::Instance().ShowVideoAd({this, [this](bool isRewarded) {
                                        // An ad that ends without a reward sends neither request.
                                        // The click is counted below whatever the outcome.
                                        if (isRewarded) OnInvitedWakeUp();
                                      }});
  ChannelMgr::Instance().SendStatisticEvent("wakeUp_ui_wakeup_btn_click");
}

// The wake-up goes out before the collection. Only the reply to the second is listened for here.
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
  // After an error, or with nothing pending, there is no sum to congratulate on.
  if (!reply.err.empty() || collected <= 0) return;

  const Action finish{this, [this] {
                        // The screen may have been closed during the animation, so `ui` is tested
                        // again; the congratulation is closed either way.
                        if (ui) ui->SetWakeUpInfo();
                        SendUI(UICtrlMsg::CongratulationUI_Close);
                      }};
  // With 100 diamonds and 25 pending, the view offers 25 and the animation counts from 100 to 125.
  // The lambda holds copies, so later updates of the record do not shift these numbers.
  Global().ShowInterstitialCongratulateView(
      "congratulation_diamond", collected, "You've got {0} Diamonds",
      [=] { Global().ShowRewardAni(RewardType::diamond, balance, balance + collected, finish); });
  ChannelMgr::Instance().SendStatisticEvent("wakeUp_ui_wakeup_btn_click_success");
}

void WakeUpRuleUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  // Set after `DescribePopup`, so that call cannot overwrite it.
  info.isNeedUIMaskCloseUIEvent = true;
}

}  // namespace ProjectApp
