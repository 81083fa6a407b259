#pragma once

#include "app/features/raffle/raffle_model.h"
#include "app/shell/g_ctrl.h"
#include "app/ui_packages/C504_raffle/C504_raffle.h"

namespace ProjectApp {

/// One prize and the player's chance of it. Its data is the slot's position.
class RaffleLotteryItemGCtrl : public GCtrl<UI::C504_raffle::com_lotteyAwardsChance, int> {
 public:
  using GCtrl::GCtrl;

 private:
  void OnFreshView() override;
};

/// One offer of the ticket shop, for diamonds or for a video. Its data is its position in the shop.
class RaffleBuyTicketItemGCtrl : public GCtrl<UI::C504_raffle::com_ticketAndDiamond, int> {
 public:
  using GCtrl::GCtrl;

 private:
  void InitUI() override;
  void OnFreshView() override;
  void BuyTicket();
};

/// One past draw in the winners' list.
class RaffleLotteryRankItemGCtrl : public GCtrl<UI::C504_raffle::com_lotteryRankItem, Protocol::HistoryInfo> {
 public:
  using GCtrl::GCtrl;

 private:
  void OnFreshView() override;
};

}  // namespace ProjectApp
