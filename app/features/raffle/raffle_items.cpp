#include "app/features/raffle/raffle_items.h"

#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/game_screen.h"
#include "framework/core/date_time_mgr.h"

namespace ProjectApp {

using namespace UI::C504_raffle;

void RaffleLotteryItemGCtrl::OnFreshView() {
  const int slot = mData;
  const Protocol::RaffleReward& prize = Global().ConfData().reward.at(RaffleModel::raffleLotteryAry.at(slot));
  const auto type = static_cast<RewardType>(prize.type);
  const bool hasTickets = Raffle().extraInfo->ticket != 0;
  ui->text_rewardsNumber->SetText((type == RewardType::cash ? "$" : "") + ToText(prize.value));
  ui->text_percentage->SetText(hasTickets ? Format("{0:f2}%", Raffle().GetWinPrizeRate(slot) * 100) : "0%");
  ui->cont_rewardType->SetSelectedIndex(type == RewardType::diamond
                                            ? com_lotteyAwardsChance::Rewardtype_diamond
                                            : com_lotteyAwardsChance::Rewardtype_cash);
  ui->cont_levelAwards->SetSelectedIndex(slot);
}

void RaffleBuyTicketItemGCtrl::InitUI() {
  ui->btn_buy->onClick.Set({this, &RaffleBuyTicketItemGCtrl::BuyTicket});
}

void RaffleBuyTicketItemGCtrl::OnFreshView() {
  const int index = mData;
  const bool isVideo = Raffle().CanADBuyTickets(index);
  ui->text_ticketNumber->SetText(
      Format("×{0}", isVideo ? RaffleModel::freeTicket : Global().ConfData().shop.at(index).tickets));
  ui->btn_buy->text_number->SetText(ToText(Raffle().GetTicketPrice(index)));
  ui->btn_buy->SetEnabled(!Raffle().RevealedingStatus());
  ui->btn_buy->cont_video->SetSelectedIndex(isVideo ? btn_buy::Video_video : btn_buy::Video_normal);
}

void RaffleBuyTicketItemGCtrl::BuyTicket() {
  if (!Raffle().CanADBuyTickets(mData)) return SendCtrl(CtrlMsg::BuyTicketMsg, mData);
  ChannelMgr::Instance().ShowVideoAd([](bool isRewarded) {
    if (isRewarded) SendCtrl(CtrlMsg::GetFreeOrADTicketMsg, true);
  });
}

void RaffleLotteryRankItemGCtrl::OnFreshView() {
  const Protocol::HistoryInfo& draw = mData;
  ui->text_days->SetText(DateTimeMgr::Instance().GetIntervalDateSimpleString(draw.revealed_time));
  ui->text_playerName->SetText(draw.name);
  ui->text_lottey->SetText(Format("${0}", draw.price));
  ui->text_ticket->SetText(ToText(draw.ticket));
  Global().GetPlayerHead(ui->gld_head, draw.icon);
  ui->gld_country->SetUrl(CommonLoadMgr::Instance().GetFlag(draw.country));
}

}  // namespace ProjectApp
