/*
 * Runs the trial screen and its traffic with the server. The controller sends its requests through
 * the proxy, which passes successful replies back; the controller puts their figures into
 * `PayPalTrialModel` and redraws the screen if there is one. The screen draws from the model, and
 * two one-second timers count down to the end of the cooling and to the next video. A countdown
 * that runs out is cancelled and then refreshes the whole display, which starts again whichever
 * timer is still needed.
 */
#include "app/features/paypal_trial/paypal_trial_ui.h"

#include "app/features/redeem/redeem_type.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/util/date_utils.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/util/log_util.h"
#include "framework/util/serialize_util.h"
#include "framework/util/split_util.h"

namespace ProjectApp {

using namespace Protocol;

void PayPalTrialUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info, UILayerType::Normal);
  info.isNeedUIAnimation = true;
}

void PayPalTrialUI::OnBind() {
  m_model = ModuleMgr::Instance().GetModel<PayPalTrialModel>();
  PayPalTrialUICtrl* ctrl = Ctrl().Get();
  ui->btn_close->onClick.Set({ctrl, &PayPalTrialUICtrl::OnCloseClick});
  ui->btn_get->onClick.Set({ctrl, &PayPalTrialUICtrl::OnGetClick});
  ui->btn_watchAdCooling->onClick.Set({ctrl, &PayPalTrialUICtrl::OnAdClick});
  ui->btn_whatsapp->onClick.Set({ctrl, &PayPalTrialUICtrl::OnShareClick});
  ui->btn_friendList->onClick.Set({ctrl, &PayPalTrialUICtrl::OnFriendsClick});
}

void PayPalTrialUI::OnOpenBefore(const Payload&) {
  // Greyed until the state says otherwise; once the cooling has passed the video button is no longer offered.
  ui->cont_button->SetSelectedIndex(UI::CS610_paypalTrial::com_paypalTrial::Button_2hTimeGray);
  ui->btn_watchAdCooling->SetEnabled(false);
  RefreshDisplay();
}

void PayPalTrialUI::OnClose() {
  // The timers belong to the global timer, so they would go on calling the screen after it closed
  // unless they are removed here.
  CancelPayPalTickTimer();
  CancelAdTickTimer();
}

void PayPalTrialUI::RefreshDisplay() {
  ui->btn_watchAdCooling->text_buttonReduce->SetText(Format("-{0}H Time", m_model->AdReduceHour));
  ui->text_redeemUSD->SetText(Global().Symol() + " " +
                              ToText(Global().UseRate() * m_model->PayPalTrialUSD, "f2"));
  ui->text_requireCoolingTime->SetText(
      Format("( {0}/{1} )", m_model->CurrentCoolingCount(), PayPalTrialModel::RequireCoolingCount));
  ui->text_requireFriendsCount->SetText(
      Format("( {0}/{1} )", m_model->CurrentFriendsCount(), m_model->RequireFriendsCount));
  RefreshButtonState();
  StartPayPalTickTimer();
  StartAdTickTimer();
}

void PayPalTrialUI::RefreshButtonState() {
  using Layout = UI::CS610_paypalTrial::com_paypalTrial;
  // The cooling is judged first. Once it has passed, the number of friends alone picks the page,
  // and the video button is left as it was.
  if (m_model->CurrentCoolingCount() >= PayPalTrialModel::RequireCoolingCount) {
    const bool hasFriends = m_model->CurrentFriendsCount() >= m_model->RequireFriendsCount;
    return ui->cont_button->SetSelectedIndex(hasFriends ? Layout::Button_get : Layout::Button_noReached);
  }
  // Videos help while more time is left than the threshold and today's count is below the limit:
  // with a limit of 5, a count of 4 still allows one and 5 does not.
  const bool canVideosHelp =
      !m_model->hasReachMinAdCoolingTime() && m_model->TodayWatchAdCount < m_model->AdDailyLimitCount;
  // Exactly 0 seconds still counts as waiting, in step with `StartAdTickTimer`, which keeps a
  // timer running at 0. The button is enabled from -1 on.
  const bool isWaiting = canVideosHelp && m_model->AdCoolingSecondsLeft() >= 0;
  // When videos cannot help, the normal page is shown as well, but with the video button disabled
  // by the next line.
  ui->cont_button->SetSelectedIndex(isWaiting ? Layout::Button_2hTimeGray : Layout::Button_2hTime);
  ui->btn_watchAdCooling->SetEnabled(canVideosHelp && !isWaiting);
}

void PayPalTrialUI::StartPayPalTickTimer() {
  // Each refresh of the display comes through here, so the earlier timer is removed first;
  // otherwise the timers would pile up.
  CancelPayPalTickTimer();
  // At exactly 0 the countdown would refresh the display, which starts the timer again, without end.
  if (m_model->CoolingSecondsLeft() <= 0) return;
  m_paypalTickTimer =
      TimerUtil::GlobalTimer()->AddLoopTimer(1, {this, &PayPalTrialUI::RefreshPayPalCountDown});
  // The cancel above may just have set the clock to zero, so it is filled at once and does not
  // wait for a tick.
  RefreshPayPalCountDown();
}

void PayPalTrialUI::RefreshPayPalCountDown() {
  const int left = m_model->CoolingSecondsLeft();
  if (left <= 0) {
    // Cancelled before the refresh, which finds no time left and so starts no new timer.
    CancelPayPalTickTimer();
    return RefreshDisplay();
  }
  // The parts are views into this string, so it has to be a named variable that outlives them.
  const std::string text = GetTimeDiffHour(left);
  const std::vector<std::string_view> parts = SplitUtil::Split(text, ':');
  if (parts.size() < 3) return;
  ui->text_hour->SetText(std::string(parts[0]));
  ui->text_minute->SetText(std::string(parts[1]));
  ui->text_second->SetText(std::string(parts[2]));
}

void PayPalTrialUI::CancelPayPalTickTimer() {
  // Before the first countdown there is nothing to remove, and the clock's texts stay untouched.
  if (!m_paypalTickTimer) return;
  TimerUtil::GlobalTimer()->RemoveTimer(m_paypalTickTimer);
  ui->text_hour->SetText("000");
  ui->text_minute->SetText("00");
  ui->text_second->SetText("00");
}

std::string PayPalTrialUI::GetTimeDiffHour(int diff) {
  if (diff < 0) return "00:00:00";
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds. The hours are not wrapped at 24.
  return DateUtils::FixZero(diff / 3600) + ":" + DateUtils::FixZero(diff / 60 % 60) + ":" +
         DateUtils::FixZero(diff % 60);
}

void PayPalTrialUI::StartAdTickTimer() {
  CancelAdTickTimer();
  // The button comes back only once the time is past, so the last second needs a tick too.
  if (m_model->AdCoolingSecondsLeft() < 0) return;
  // Unlike the cooling clock, this one is not refreshed at once: at 0 seconds left that would call
  // `RefreshDisplay`, which leads straight back here.
  m_adTickTimer = TimerUtil::GlobalTimer()->AddLoopTimer(1, {this, &PayPalTrialUI::RefreshAdCountDown});
}

void PayPalTrialUI::RefreshAdCountDown() {
  const int left = m_model->AdCoolingSecondsLeft();
  // At 0 the refresh starts the timer once more, because the button still counts as waiting. The
  // tick at -1 then cancels it for good and the button is enabled.
  if (left <= 0) {
    CancelAdTickTimer();
    return RefreshDisplay();
  }
  ui->text_adCoolingTime->SetText(DateUtils::GetTimeDiffMinuteAndSecond(left));
}

void PayPalTrialUI::CancelAdTickTimer() {
  if (!m_adTickTimer) return;
  TimerUtil::GlobalTimer()->RemoveTimer(m_adTickTimer);
  // A game that quits or restarts with the screen open lets go of the model before the screen closes.
  if (m_model) RefreshButtonState();
}

void PayPalTrialProxy::AddServerListener() {
  ListenToServer<S2C_paypaltrial_reduce_time>({this, &PayPalTrialProxy::OnReduceTimeResp});
  ListenToServer<S2C_info>({this, &PayPalTrialProxy::OnInfoUpdate});
  ListenToServer<S2C_friends_info>({this, &PayPalTrialProxy::OnFriendInfoRespond});
}

void PayPalTrialProxy::SendPayPalTrialInfoReq() {
  C2S_info request;
  request.data.emplace().fields = {C2S_info::field_paypal_trial};
  request.Send();
}

void PayPalTrialProxy::SendFriendInfoReq(const std::vector<std::string>& friendUIDs) {
  C2S_friends_info request;
  request.data.emplace().uids = friendUIDs;
  request.Send();
}

void PayPalTrialProxy::SendReduceTimeReq() { C2S_paypaltrial_reduce_time().Send(); }

// A reply without its payload carries nothing to hand on either.
void PayPalTrialProxy::OnReduceTimeResp(const S2C_paypaltrial_reduce_time& reply) {
  if (reply.err.empty() && reply.data) ctrl->OnReduceTimeResp(*reply.data);
}

void PayPalTrialProxy::OnInfoUpdate(const S2C_info& reply) {
  if (reply.err.empty() && reply.data) ctrl->OnInfoUodate(*reply.data);
}

void PayPalTrialProxy::OnFriendInfoRespond(const S2C_friends_info& reply) {
  if (reply.err.empty() && reply.data) ctrl->OnFriendInfoRespond(*reply.data);
}

void PayPalTrialUICtrl::OnInit() { m_model = ModuleMgr::Instance().GetModel<PayPalTrialModel>(); }

void PayPalTrialUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &PayPalTrialUICtrl::OnGameStart});
}

void PayPalTrialUICtrl::AddServerListener() {
  // The proxy is made once and reused when listening starts again. `OnGameStart`, `OpenUI` and
  // `OnWatchVideoFinish` use it unchecked, so this has to run before them.
  if (!proxy) proxy = Make<PayPalTrialProxy>(this);
  proxy->AddServerListener();
}

void PayPalTrialUICtrl::RemoveServerListener() {
  if (proxy) proxy->RemoveServerListener();
}

void PayPalTrialUICtrl::OpenUI(const Payload& args) {
  if (!Global().GiftSwitch()) return;
  ChannelMgr::Instance().SendStatisticEvent("paypaltrial_entry_click");
  // The screen opens without waiting for the friends' details; their reply refreshes it. With no
  // known ids nothing is asked.
  if (!m_friends.empty()) proxy->SendFriendInfoReq(m_friends);
  ScreenCtrl::OpenUI(args);
}

void PayPalTrialUICtrl::OnAdClick() {
  ChannelMgr::Instance().SendStatisticEvent("paypaltrial_ad_click");
  ChannelMgr::Instance().ShowVideoAd({this, &PayPalTrialUICtrl::OnWatchVideoFinish});
}

void PayPalTrialUICtrl::OnWatchVideoFinish(bool isSuccess) {
  if (!isSuccess) return;
  ChannelMgr::Instance().SendStatisticEvent("paypaltrial_ad_success");
  proxy->SendReduceTimeReq();
  // The cooling starts without waiting for the server's answer, so a refresh in the meantime does
  // not offer another video.
  m_model->StartAdCooling();
}

void PayPalTrialUICtrl::OnGetClick() {
  ChannelMgr::Instance().SendStatisticEvent("paypaltrial_redeem");
  SendUI(UICtrlMsg::C_OpenRedeemUI, RedeemType::paypal);
}

void PayPalTrialUICtrl::OnShareClick() { ChannelMgr::Instance().PayPalTrialShare(); }

void PayPalTrialUICtrl::OnFriendsClick() {
  if (m_model->CurrentFriendsCount() == 0) return Global().ShowTips("You haven't invited friends yet.");
  SendUI(UICtrlMsg::PayPalTrialFriendsUI_Open);
}

void PayPalTrialUICtrl::OnReduceTimeResp(const S2C_paypaltrial_reduce_time_data& data) {
  // No time is taken from this reply. A status of 0 just redraws the screen from the model.
  if (data.status == 0) RefreshScreen();
}

void PayPalTrialUICtrl::OnInfoUodate(const S2C_info_data& data) {
  // Both parts are optional and handled apart, as a reply may carry either one alone; the request
  // at game start asks for the trial field only.
  if (data.paypal_trial) OnPayPalTrialInfoUpdate(*data.paypal_trial);
  if (data.invite) OnInviteInfoUpdate(*data.invite);
}

void PayPalTrialUICtrl::OnPayPalTrialInfoUpdate(const PayPalTrialInfo& state) {
  LogUtil::Log("[PayPalTrialUICtrl] OnPayPalTrialInfoUpdate() info:" + SerializeUtil::ToJson(state));
  // The model comes first, because the refresh that follows reads its figures from there.
  m_model->ApplyServerState(state);
  RefreshScreen();
  SendUI(UICtrlMsg::SetPayPalTrialButtonDisplay);
  SendCtrl(CtrlMsg::FreshPayPalCard);
}

void PayPalTrialUICtrl::OnInviteInfoUpdate(const Invite& invite) {
  // Only the ids are kept here. Names and pictures are asked for in `OpenUI`, so a friend who
  // joins while the screen is open is requested at the next opening.
  m_friends = invite.friends;
  LogUtil::Log("[PayPalTrialUICtrl] OnInviteInfoUpdate() friends:" + SerializeUtil::ToJson(m_friends));
}

void PayPalTrialUICtrl::OnFriendInfoRespond(const S2C_friends_info_data& data) {
  LogUtil::LogWarning("[PayPalTrialUICtrl] OnFriendInfoRespond() friends:" +
                      SerializeUtil::ToJson(data.result));
  // `emplace` drops the previous list, so friends do not add up over several replies. An empty
  // reply leaves a list of size 0, which differs from having none yet.
  std::vector<PayPalTrialFriendInfo>& infos = m_model->FriendInfos.emplace();
  for (const FriendInfo& entry : data.result)
    infos.push_back({entry.uid, entry.icon, entry.nick, entry.valid_online_time});
  RefreshScreen();
}

void PayPalTrialUICtrl::RefreshScreen() {
  // Replies can come without a screen. The model keeps their figures, and `OnOpenBefore` draws
  // them later.
  if (ui) ui->RefreshDisplay();
}

}  // namespace ProjectApp
