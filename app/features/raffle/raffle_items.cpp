/*
 * Fills the prize slots, shop offers and past-draw rows from their own data and the raffle model.
 * A `Realize` subclass takes the widgets from its component in `OnBind`, and its base class writes
 * to them on each refresh, so the binding has to come first. The shop offer is the one that also
 * sends: a press becomes a purchase or, after a rewarded video, a request for a ticket.
 */
#include "app/features/raffle/raffle_items.h"

#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/game_screen.h"
#include "framework/core/date_time_mgr.h"

namespace ProjectApp {

using namespace UI::C504_raffle;

void RaffleLotteryItemGCtrl::SetLottertInfo() {
  const int slot = mData;
  // The middle slot, 1, reads `reward[0]`, while slot 0 reads `reward[1]`.
  const Protocol::RaffleReward& prize = Global().ConfData().reward.at(RaffleModel::raffleLotteryAry.at(slot));
  const auto type = static_cast<RewardType>(prize.type);
  // Needs a state: the raffle screen gives a slot its data only once `extraInfo` is there.
  const bool hasTickets = Raffle().extraInfo->ticket != 0;
  text_rewardsNumber->SetText((type == RewardType::cash ? "$" : "") + ToText(prize.value));
  // A rate of 0.13 reads as 13 with two decimals; without tickets the slot shows a plain 0%,
  // whatever the rate.
  text_percentage->SetText(hasTickets ? Format("{0:f2}%", Raffle().GetWinPrizeRate(slot) * 100) : "0%");
  cont_rewardType->SetSelectedIndex(type == RewardType::diamond ? com_lotteyAwardsChance::Rewardtype_diamond
                                                                : com_lotteyAwardsChance::Rewardtype_cash);
  cont_levelAwards->SetSelectedIndex(slot);
}

void RaffleLotteryItemGCtrlRealize::OnBind() {
  text_rewardsNumber = ui->text_rewardsNumber;
  text_percentage = ui->text_percentage;
  cont_levelAwards = ui->cont_levelAwards;
  cont_rewardType = ui->cont_rewardType;
}

void RaffleBuyTicketItemGCtrl::InitUI() {
  btn_buy->onClick.Set({this, &RaffleBuyTicketItemGCtrl::BuyTicket});
}

void RaffleBuyTicketItemGCtrl::SetTicketInfo() {
  const int index = mData;
  const bool isVideo = Raffle().CanADBuyTickets(index);
  text_ticketNumber->SetText(
      Format("×{0}", isVideo ? RaffleModel::freeTicket : Global().ConfData().shop.at(index).tickets));
  text_number->SetText(ToText(Raffle().GetTicketPrice(index)));
  btn_buy->SetEnabled(!Raffle().RevealedingStatus());
  cont_video->SetSelectedIndex(isVideo ? UI::C504_raffle::btn_buy::Video_video
                                       : UI::C504_raffle::btn_buy::Video_normal);
}

void RaffleBuyTicketItemGCtrlRealize::OnBind() {
  btn_buy = ui->btn_buy;
  text_ticketNumber = ui->text_ticketNumber;
  text_number = ui->btn_buy->text_number;
  cont_video = ui->btn_buy->cont_video;
}

void RaffleBuyTicketItemGCtrl::BuyTicket() {
  // Judged again at the press, not taken from the mark drawn earlier: if the wait has run out
  // since the last refresh, the press starts a video.
  if (!Raffle().CanADBuyTickets(mData)) return SendCtrl(CtrlMsg::BuyTicketMsg, mData);
  // Captures nothing, so the answer can arrive after this row has gone.
  ChannelMgr::Instance().ShowVideoAd([](bool isRewarded) {
    if (isRewarded) SendCtrl(CtrlMsg::GetFreeOrADTicketMsg, true);
  });
}

void RaffleLotteryRankItemGCtrl::SetLotteryUserInfo() {
  const Protocol::HistoryInfo& draw = mData;
  text_days->SetText(DateTimeMgr::Instance().GetIntervalDateSimpleString(draw.revealed_time));
  text_playerName->SetText(draw.name);
  text_lottey->SetText(Format("${0}", draw.price));
  text_ticket->SetText(ToText(draw.ticket));
  Global().GetPlayerHead(gld_head, draw.icon);
  gld_country->SetUrl(CommonLoadMgr::Instance().GetFlag(draw.country));
}

void RaffleLotteryRankItemGCtrlRealize::OnBind() {
  text_days = ui->text_days;
  text_playerName = ui->text_playerName;
  text_lottey = ui->text_lottey;
  text_ticket = ui->text_ticket;
  gld_head = ui->gld_head;
  gld_country = ui->gld_country;
}

}  // namespace ProjectApp
