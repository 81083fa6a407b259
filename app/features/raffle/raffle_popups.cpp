/*
 * Runs the rules guide, the list of past draws, the reward popup and the ticket banner. Closing is
 * part of the flow: the guide then moves the opening sequence on, and the reward popup sends its
 * claim. The list and the prize popup read the raffle model as they open, and a prize can be shown
 * only once a state has arrived.
 */
#include "app/features/raffle/raffle_popups.h"

#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/preferences/preferences_mgr.h"

namespace ProjectApp {

using namespace UI::C504_raffle;

void RaffleRulesUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isNeedUIAnimation = true;
}

void RaffleRulesUI::InitUICom() {
  // Set before the count, because it is the count that calls for the pages.
  list_lotteryList->itemRenderer = {this, &RaffleRulesUI::LotteryListRenderer};
  list_lotteryList->SetItemCount(RaffleModel::RaffleRules.size());
  list_lotteryList->onScrollEnd.Add({this, &RaffleRulesUI::ScrollEndEvent});
  ui->btn_close->onClick.Set({this, &RaffleRulesUI::CtrlCloseUI});
}

void RaffleRulesUI::LotteryListRenderer(int index, Gui::Component& page) {
  const std::string picture = CommonLoadMgr::Instance().LoadGameFguiUrl(RaffleModel::RaffleRules.at(index));
  dynamic_cast<com_rules&>(page).gld_ruleImg->SetUrl(picture);
}

void RaffleRulesUI::ScrollEndEvent() {
  // The marker takes the index of the page in view, so its pages must follow the order of
  // `RaffleRules`.
  cont_lotteryRules->SetSelectedIndex(list_lotteryList->FirstItemInView());
}

void RaffleRulesRealize::OnBind() {
  cont_lotteryRules = ui->cont_lotteryRules;
  list_lotteryList = ui->list_lotteryList;
}

void RaffleRulesUICtrl::OpenUI(const Payload& args) {
  // No guide will open and later close here, so the message that its closing would have sent goes
  // out at once; otherwise the sequence would wait for good.
  if (Prefs().RaffleGuide_Game()) return SendCtrl(CtrlMsg::NextRafflePopupsProcess);
  ScreenCtrl::OpenUI(args);
  // Noted on opening, not on closing, so a guide that is cut short still counts as seen.
  Prefs().SetRaffleGuide_Game(true);
}

void LotteryRankUI::InitComUI() {
  list_lotteryList->itemRenderer = {this, &LotteryRankUI::LotteryRankListRenderer};
  // Rows are reused as the list scrolls, so the renderer has to refill a row for whichever draw it
  // now shows.
  list_lotteryList->SetVirtual();
  ui->btn_close->onClick.Set({this, &LotteryRankUI::CtrlCloseUI});
}

void LotteryRankUI::SetLotteryRankList() {
  const auto& draws = Raffle().historyList;
  list_lotteryList->SetItemCount(draws ? static_cast<int>(draws->history.size()) : 0);
}

void LotteryRankUI::LotteryRankListRenderer(int index, Gui::Component& row) {
  const auto& history = Raffle().historyList->history;
  // The count dates from the opening, and a history that arrives later may be shorter; a row past
  // its end keeps what it had.
  if (index < std::ssize(history)) mLotteryRankItems[row].SetData(history[index]);
}

void RaffleRewardPopUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isNeedUIAnimation = true;
}

void RaffleRewardPopUI::OnOpen(const Payload& type) {
  // Kept until the popup closes, when it decides which claim is sent.
  m_type = type.As<RaffleRewardPop>();
  if (m_type == RaffleRewardPop::freeTacket)
    return Show(com_content::Lottery_freeTicket, ToText(Global().ConfData().daily_free));

  const auto& result = *Raffle().extraInfo;
  const bool isDiamonds = static_cast<RewardType>(result.reward_type) == RewardType::diamond;
  // Ranks 1 to 3 have their own page and the consolation page serves every other rank, so a rank that the
  // server counts further never leaves the prize unclaimed.
  constexpr int consolation = com_content::Lottery_comfort;
  // Rank 1 opens page 0 and rank 3 page 2, while 0 or 4 opens the consolation page. The constant
  // serves both as the highest rank and as a page number, so that page must come right after the
  // three others.
  const int page = result.rank >= 1 && result.rank <= consolation ? result.rank - 1 : consolation;
  Show(page, isDiamonds ? ToText(result.credit) : Format("${0}", result.USDs));
}

void RaffleRewardPopUI::Show(int page, const std::string& amount) {
  text_cashNumberClaimed->SetText(amount);
  cont_lottery->SetSelectedIndex(page);
}

void RaffleRewardPopUI::OnCloseUIAnimEnd() {
  // The daily ticket is requested without a payload, whereas the shop sends `true` after a video.
  SendCtrl(m_type == RaffleRewardPop::reward ? CtrlMsg::GetRaffleRewardMsg : CtrlMsg::GetFreeOrADTicketMsg);
}

void RaffleRewardPopUIRealize::OnBind() {
  text_cashNumberClaimed = ui->com_content->text_cashNumberClaimed;
  cont_lottery = ui->com_content->cont_lottery;
  btn_claim = ui->btn_claim;
}

void RaffleRewardPopUIRealize::OnOpenBefore(const Payload&) {
  // The button only closes the popup; claiming here as well would send the claim twice.
  btn_claim->onClick.Set({this, &RaffleRewardPopUI::CtrlCloseUI});
}

void TicketBannerUI::OnOpen(const Payload& tickets) {
  ui->com_getTicket->text_number->SetText(ToText(tickets.As<int>()));
  // Closes through the controller, handing over its own handle, so that the controller drops this
  // banner from its list and leaves the others up.
  ui->tra_appear->Play({this, [this] { Ctrl()->CloseUI(Handle(this)); }});
}

void TicketBannerUICtrl::CloseUI(const Payload& banner) {
  const auto* screen = banner.TryAs<Handle<TicketBannerUI>>();
  // A close without a banner's handle does nothing.
  if (!screen) return;
  // Banners closed some other way, with the screen layers, are forgotten here too.
  std::erase_if(uis, [&](const Handle<TicketBannerUI>& open) { return !open || open == *screen; });
  if (*screen) (*screen)->Close();
}

}  // namespace ProjectApp
