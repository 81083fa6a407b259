#pragma once

#include "app/features/raffle/raffle_model.h"
#include "app/shell/g_ctrl.h"
#include "app/ui_packages/C504_raffle/C504_raffle.h"

namespace ProjectApp {

/// One prize and the player's chance of it. Its data is the slot's position.
class RaffleLotteryItemGCtrl : public GCtrl<UI::C504_raffle::com_lotteyAwardsChance, int> {
 public:
  using GCtrl::GCtrl;

 protected:
  Handle<Gui::TextField> text_rewardsNumber;
  Handle<Gui::TextField> text_percentage;
  Handle<Gui::Controller> cont_levelAwards;
  Handle<Gui::Controller> cont_rewardType;

 private:
  void OnFreshView() override { SetLottertInfo(); }
  void SetLottertInfo();
};

/// The prize slot as it is made: it takes its four children from its component.
class RaffleLotteryItemGCtrlRealize : public RaffleLotteryItemGCtrl {
 public:
  using RaffleLotteryItemGCtrl::RaffleLotteryItemGCtrl;

 private:
  void OnBind() override;
};

/// One offer of the ticket shop, for diamonds or for a video. Its data is its position in the shop.
class RaffleBuyTicketItemGCtrl : public GCtrl<UI::C504_raffle::com_ticketAndDiamond, int> {
 public:
  using GCtrl::GCtrl;

 protected:
  Handle<Gui::Button> btn_buy;
  Handle<Gui::TextField> text_ticketNumber;
  Handle<Gui::TextField> text_number;
  Handle<Gui::Controller> cont_video;

 private:
  void InitUI() override;
  void OnFreshView() override { SetTicketInfo(); }
  void SetTicketInfo();
  void BuyTicket();
};

/// The shop offer as it is made: it takes the button, its price and video mark, and the ticket count.
class RaffleBuyTicketItemGCtrlRealize : public RaffleBuyTicketItemGCtrl {
 public:
  using RaffleBuyTicketItemGCtrl::RaffleBuyTicketItemGCtrl;

 private:
  void OnBind() override;
};

/// One past draw in the winners' list.
class RaffleLotteryRankItemGCtrl : public GCtrl<UI::C504_raffle::com_lotteryRankItem, Protocol::HistoryInfo> {
 public:
  using GCtrl::GCtrl;

 protected:
  Handle<Gui::TextField> text_days;
  Handle<Gui::TextField> text_playerName;
  Handle<Gui::TextField> text_lottey;
  Handle<Gui::TextField> text_ticket;
  Handle<Gui::Loader> gld_head;
  Handle<Gui::Loader> gld_country;

 private:
  void OnFreshView() override { SetLotteryUserInfo(); }
  void SetLotteryUserInfo();
};

/// The winners' row as it is made: it takes its six children from its component.
class RaffleLotteryRankItemGCtrlRealize : public RaffleLotteryRankItemGCtrl {
 public:
  using RaffleLotteryRankItemGCtrl::RaffleLotteryRankItemGCtrl;

 private:
  void OnBind() override;
};

}  // namespace ProjectApp
