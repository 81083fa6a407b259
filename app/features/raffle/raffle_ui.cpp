/*
 * Runs the raffle's main screen and its controller. Opening it starts the opening sequence, and
 * the end of that sequence starts a timer that keeps asking for the state. When a new state is
 * announced, the controller first looks for a prize or daily ticket to offer and then has the
 * screen redraw itself from the shared raffle model. State and history arrive separately and are
 * null at first, so each drawing step checks for the one it needs. Closing the screen lets the
 * game's start sequence go on.
 */
#include "app/features/raffle/raffle_ui.h"

#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/timer.h"

namespace ProjectApp {

using namespace UI::C504_raffle;

namespace {
constexpr int kPrizeSlots = RaffleModel::raffleLotteryAry.size();
// One for each of the three purchase counts in the state; a shorter shop leaves the rest unfilled.
constexpr int kShopSlots = 3;
constexpr float kRefreshSeconds = 10;
}  // namespace

void RaffleUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isTickUpdate = true;
}

void RaffleUI::InitUICom() {
  btn_more->onClick.Set({Ctrl(), &RaffleUICtrl::ShowLotteryRank});
  ui->btn_close->onClick.Set({this, &RaffleUI::CtrlCloseUI});
  list_lotteyAwardsChance->itemRenderer = {this, &RaffleUI::LotteryListRenderer};
  list_ticketAndDiamond->itemRenderer = {this, &RaffleUI::TicketListRenderer};
  // Drawn before any state may be there: the offers then show their full price, and the prize
  // slots stay unfilled until `FreshUIInfo` fills the lists again.
  FillLists();
}

void RaffleUI::AddListener() {
  // The timer waits for the end of the opening sequence, which makes the first requests itself.
  Listen(CtrlDispatcher::Instance(), CtrlMsg::RafflePopupsProcessFinish,
         {this, &RaffleUI::AddLoopTimerEvent});
}

void RaffleUI::Update() {
  // Also guards the next step, since a scheduled draw implies that `extraInfo` is not null.
  if (!Raffle().RevealedingStatus()) return;
  const std::int64_t leadTime =
      DateTimeMgr::Instance().GetServerCurrTimeInterval(Raffle().extraInfo->reveal_time);
  // Once the draw is due the interval turns negative, and the clock stays at zero until a new
  // state arrives.
  text_CDTime->SetText(DateTimeMgr::GetIntervalHMSTextEn(std::max<std::int64_t>(leadTime, 0)));
}

void RaffleUI::FreshUIInfo() {
  const auto& state = Raffle().extraInfo;
  if (!state) return;
  SetPrizewinnerInfo();
  // The counts are the same as before; setting them again makes the rows take up the new chances
  // and prices.
  FillLists();
  // A progress of 0.4 sets the bar to 40.
  pb_lotteryProgress->SetValue(state->progress * 100);
  cont_lotteryStatus->SetSelectedIndex(Raffle().RevealedingStatus() ? com_pend::Lotterystatus_lotteryOn
                                                                    : com_pend::Lotterystatus_lotteryOff);
  text_ticketNumber->SetText(ToText(state->ticket));
}

void RaffleUI::FillLists() {
  list_lotteyAwardsChance->SetItemCount(kPrizeSlots);
  list_ticketAndDiamond->SetItemCount(kShopSlots);
}

void RaffleUI::SetPrizewinnerInfo() {
  const auto& draws = Raffle().historyList;
  if (!draws) return;
  // The history runs from the oldest draw, so the last entry is the latest winner. An empty
  // history leaves a winner already known in place.
  if (!draws->history.empty()) m_winner = draws->history.back();

  cont_haveWinner->SetSelectedIndex(m_winner ? com_playerPortraitLottery::Havewinner_haveWinner
                                             : com_playerPortraitLottery::Havewinner_noWinner);
  text_winNumber->SetText(m_winner ? ToText(m_winner->price) : "?");
  if (!m_winner) return;
  text_luckDraw->SetText(ToText(m_winner->NO));
  text_playerID->SetText(m_winner->name);
  Global().GetPlayerHead(gld_playerPortrait, m_winner->icon);
  gld_flag->SetUrl(CommonLoadMgr::Instance().GetFlag(m_winner->country));
}

// With four rewards, indexes 0 to 2 are filled. The signed size matters for an empty list: 0 - 1
// is -1, which no index is below, where an unsigned size would wrap round and let them through.
void RaffleUI::LotteryListRenderer(int index, Gui::Component& row) {
  // The chance of a prize reads the state's ticket count, so the slots wait for the first state. The last
  // reward is the consolation prize, which has no slot.
  if (Raffle().extraInfo && index < std::ssize(Global().ConfData().reward) - 1)
    mLotteryItems[row].SetData(index);
}

void RaffleUI::TicketListRenderer(int index, Gui::Component& row) {
  // Keeps the row from looking up a shop entry that does not exist, on which `at` would throw.
  if (index < std::ssize(Global().ConfData().shop)) mTicketItems[row].SetData(index);
}

void RaffleUI::AddLoopTimerEvent() {
  // Drops an earlier timer first, so that a sequence that finishes twice does not double the
  // requests.
  StopRefreshing();
  m_refreshTimer =
      TimerUtil::GlobalTimer()->AddLoopTimer(kRefreshSeconds, {this, &RaffleUI::FreshRaffleBasicInfo});
}

void RaffleUI::FreshRaffleBasicInfo() { SendCtrl(CtrlMsg::ReqRaffleExtraInfo); }

void RaffleUI::StopRefreshing() {
  // Empties the member before disposing of the timer, so a second call finds nothing to stop.
  if (m_refreshTimer) std::exchange(m_refreshTimer, {})->Dispose();
}

void RaffleUIRealize::OnBind() {
  text_luckDraw = ui->text_luckDraw;
  text_winNumber = ui->text_winNumber;
  const com_playerPortraitLottery& portrait = *ui->com_palyer;
  gld_playerPortrait = portrait.gld_playerPortrait;
  gld_flag = portrait.gld_flag;
  text_playerID = portrait.text_playerID;
  cont_haveWinner = portrait.cont_haveWinner;
  const com_pend& pending = *ui->com_pend;
  text_CDTime = pending.text_lotteryTime;
  pb_lotteryProgress = pending.pb_lotteryProgress;
  cont_lotteryStatus = pending.cont_lotteryStatus;
  text_ticketNumber = ui->text_ticketNumber;
  btn_more = ui->btn_more;
  list_lotteyAwardsChance = ui->list_lotteyAwardsChance;
  list_ticketAndDiamond = ui->list_ticketAndDiamond;
}

void RaffleUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::OpenRaffle, {this, &BaseUICtrl::OpenUI});
  Listen(ctrlDispatcher, CtrlMsg::FreshRaffleExtraInfo, {this, &RaffleUICtrl::FreshRaffleExtraInfo});
  Listen(ctrlDispatcher, CtrlMsg::FreshRaffleHistoryInfo, {this, &RaffleUICtrl::FreshRaffleHistoryInfo});
}

void RaffleUICtrl::OpenUI(const Payload& args) {
  if (!Global().GiftSwitch()) return Global().ShowTips("Function not open");
  // A second request while the screen is up must not start the opening sequence again.
  if (ui) return;
  OpenNewUI(args);
  // Sent only after the screen exists, because the screen itself listens for the end of the
  // sequence that this starts.
  SendCtrl(CtrlMsg::InitRafflePopupsProcess);
}

void RaffleUICtrl::CloseUI(const Payload& args) {
  ScreenCtrl::CloseUI(args);
  SendCtrl(CtrlMsg::NextGameStartProcess);
}

void RaffleUICtrl::ShowLotteryRank() {
  SendUI(UICtrlMsg::C_OpenLotteryRankUI);
  ChannelMgr::Instance().SendStatisticEvent("raffle_watch_more_people_btn_click");
}

void RaffleUICtrl::FreshRaffleExtraInfo() {
  // A reply can arrive after the screen has closed; then no reward popup opens either.
  if (!ui) return;
  IsNeedShowRewardPop();
  ui->FreshUIInfo();
}

// Only the winner's panel depends on the history, so the lists and the countdown are left alone.
void RaffleUICtrl::FreshRaffleHistoryInfo() {
  if (ui) ui->SetPrizewinnerInfo();
}

void RaffleUICtrl::IsNeedShowRewardPop() {
  // Otherwise a timed refresh could announce the same prize again while its claim is on the way.
  if (Raffle().IsClaiming()) return;
  const auto& state = *Raffle().extraInfo;
  // A prize goes before the daily ticket, one popup for each state. If both are due, the ticket is
  // announced by a later state, once the prize no longer is.
  if (state.rank != 0 && state.last_reward == 1) {
    SendUI(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::reward);
  } else if (state.is_free == 1) {
    SendUI(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::freeTacket);
  }
}

}  // namespace ProjectApp
