/*
 * Shows the reward map with today's button, and carries a check-in from the click to the reward.
 * The screen draws everything from CheckInGlobal, on opening and again on each info update. A
 * click goes to the controller, which plays a video first if today's row asks for one, then sends
 * the request. The server's reply closes the screen and starts the reward flow, which is handed
 * the broadcast to send. Closing by hand and a reply without a reward row both send
 * NextGameStartProcess, so that the popups of the game's start continue.
 */
#include "app/features/check_in/check_in_ui.h"

#include <span>

#include "app/features/check_in/check_in_global.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_global.h"
#include "app/shell/config/feature_tables.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {

namespace {

const CheckInGlobal& Ladder() { return CheckInGlobal::Instance(); }

std::string Times(int diamonds) { return CommonConst::default_X + ToText(diamonds); }

}  // namespace

void CheckInBoxGCtrl::OnFreshView() {
  const int day = mData;
  text_day->SetText(Format("Days {0}", day));
  text_diamondNum->SetText(Times(Ladder().GetAnyReward(day)));
  // GetCheckInDays includes today's check-in: with 3 counted by the server and today's collected,
  // boxes 1 to 4 show as claimed.
  cont_showStatus->SetSelectedIndex(Ladder().GetCheckInDays() >= day ? ui->Showstatus_claim
                                                                     : ui->Showstatus_noClaim);
}

void CheckInBoxGCtrlRealize::OnBind() {
  text_day = ui->text_day;
  text_diamondNum = ui->text_diamondNum;
  cont_showStatus = ui->cont_showStatus;
}

void CheckInUI::OnOpenBefore(const Payload&) {
  ui->btn_close->onClick.Set({this, &CheckInUI::CloseEvent});
  btn_get->onClick.Set({&*Ctrl(), &CheckInUICtrl::CheckInEvent});
}

void CheckInUI::ShowUI() {
  ShowMap();
  ShowBottom();
}

void CheckInUI::ShowMap() {
  using Days = std::span<const int>;
  // With 6 days counted the week is still shown; from 7 on the milestones are, beginning with day
  // 7 itself.
  const Days days = Ladder().IsOneWeek() ? Days(CheckInModel::oneWeekList) : Days(CheckInModel::specialList);
  // There must be a box for every day, or at() throws. The milestones are six, so the seventh box
  // is given no data on that page.
  for (size_t box = 0; box < days.size(); ++box) boxDayList.at(box)->SetData(days[box]);
  mapStatus->SetSelectedIndex(Ladder().IsOneWeekInt());
}

void CheckInUI::ShowBottom() {
  using UI::CS604_checkIn::com_bottomStatus;
  const CheckInGlobal& ladder = Ladder();
  // True while the server counts all days but one: 29 of 30, for example. It stays true after that
  // last day is collected, until the server counts it.
  const bool isLastDay = ladder.GetCheckInAllDays() == ladder.GetSeverCheckInDays() + 1;
  text_todayReward->SetText(Times(ladder.GetTodayReward()));
  text_tomorrowReward->SetText(Times(ladder.GetTomorrowReward()));
  lastDayStatus->SetSelectedIndex(isLastDay ? com_bottomStatus::Lastday_lastDay
                                            : com_bottomStatus::Lastday_normalDay);
  btn_get->SetEnabled(!ladder.TodayReceiveReward());
  // A day without an advert uses the interstitial page as well.
  cont_btnVedio->SetSelectedPage(ladder.GetAds() == AdsType::Video ? "video" : "interstitial");
}

void CheckInUI::CloseEvent() {
  SendCtrl(CtrlMsg::NextGameStartProcess);
  CtrlCloseUI();
}

void CheckInUIRealize::OnBind() {
  const auto& map = *ui->com_map;
  // The order matters: ShowMap pairs the boxes with the days by position, so com_box0 gets the
  // first day of either list.
  for (const auto& box :
       {map.com_box0, map.com_box1, map.com_box2, map.com_box3, map.com_box4, map.com_box5, map.com_box6}) {
    boxDayList.push_back(Make<CheckInBoxGCtrlRealize>(box));
  }
  mapStatus = map.cont_showStatus;
  const auto& bottom = *ui->com_bottomStatus;
  btn_get = bottom.btn_get;
  lastDayStatus = bottom.cont_lastDay;
  text_todayReward = bottom.text_todayReward;
  text_tomorrowReward = bottom.text_tomorrowReward;
  cont_btnVedio = bottom.btn_get->cont_btnStatus;
}

void CheckInUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::OpenCheckIn, {this, &CheckInUICtrl::OpenUI});
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &CheckInUICtrl::OnUpdataInfo});
}

void CheckInUICtrl::AddServerListener() {
  ListenToServer<Protocol::S2C_daily_check_in>({this, &CheckInUICtrl::OnS2C_CheckIn});
}

void CheckInUICtrl::OnUpdataInfo() {
  // Updates also arrive while the screen is closed, when there is no ui to redraw.
  if (ui) ui->ShowUI();
}

void CheckInUICtrl::CheckInEvent() {
  ChannelMgr::Instance().SendStatisticEvent("checkin_ui_checkin_btn_click");
  // Only a video stands before the request; an interstitial day or one without an advert asks the
  // server at once.
  if (Ladder().GetAds() != AdsType::Video) return RequsetCheckIn();
  ChannelMgr::Instance().ShowVideoAd({this, &CheckInUICtrl::PlayVideoAdsCallback});
}

void CheckInUICtrl::PlayVideoAdsCallback(bool isTrue) {
  // A video that fails sends no request, so the day stays uncollected and the player can try
  // again.
  if (isTrue) return RequsetCheckIn();
  Global().ShowTips("Play video fail,Can't check in");
  ChannelMgr::Instance().SendStatisticEventWithParam("checkin_ui_checkin_btn_click_video_failed", "CheckIn");
}

void CheckInUICtrl::RequsetCheckIn() {
  Protocol::C2S_daily_check_in request;
  request.data.emplace();
  request.Send();
}

void CheckInUICtrl::OnS2C_CheckIn(const Protocol::S2C_daily_check_in& reply) {
  // On an error the screen stays open and no reward is shown.
  if (!reply.err.empty())
    return ChannelMgr::Instance().SendStatisticEvent("checkin_ui_checkin_btn_click_failed");
  CloseUI();
  const VORef<CheckInVO> row = CheckInVOModel::Instance().GetVO(Ladder().GetNowCheckInDays());
  // A day without a row pays nothing, but the popups of the game's start must go on.
  if (!row) return SendCtrl(CtrlMsg::NextGameStartProcess);
  Global().CongratulationToRewardAniFlow(Ladder().GetTodayReward(), row, "reward",
                                         [] { SendCheckInBroadcast(); });
}

void CheckInUICtrl::SendCheckInBroadcast() {
  // BroadcastModel splits the text at the slash and compares the first part with "Check In", so
  // this wording must match the one there. For the name Ann it sends "Check In/Ann", which is
  // shown as "Congratulations on Ann get 18000 diamonds" while gifts are off.
  Global().SendBroadcastToSever(Format("Check In/{0}", Global().GetUserName()));
}

void CheckInUICtrl::CongratulationCallback() {
  if (Ladder().GetAds() == AdsType::interstitial) ChannelMgr::Instance().ShowClosePanelInterstitialAd();
  SendCheckInBroadcast();
}

}  // namespace ProjectApp
