/*
 * Binds the raffle package's components: the raffle window, its rank list, rules, reward popup and
 * ticket banner, with their pieces and rows. Nested pieces such as the countdown, the winner's
 * portrait and the buy button are typed members of the component that holds them, whereas lists
 * are bound as plain lists. Page numbers follow the layout and not any common scheme, so prize
 * levels and yes-or-no states have to be mapped for each controller by its own constants.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::C504_raffle {

inline constexpr std::string_view kPackageName = "C504_raffle";

/// A piece of com_ticketAndDiamond.
struct btn_buy : Bound<Gui::Button> {
  UI_ITEM(btn_buy, "ui://xvomk6hmnkci1s");
  // The video page is 1, so a flag that means "paid by video" converts to the right index as it
  // is.
  UI_PAGE(Video_normal, 0);
  UI_PAGE(Video_video, 1);

  UI_FIELD(0, Gui::Controller, cont_video);
  UI_FIELD(2, Gui::TextField, text_number);
};

/// A piece of com_raffleRewardPop.
struct com_content : Bound<Gui::Component> {
  UI_ITEM(com_content, "ui://xvomk6hmnkci1w");
  // Prize levels count from 0 in rank order here: first is 0, second 1, third 2.
  // com_lotteyAwardsChance orders the same levels differently, so an index must not be carried
  // from one to the other.
  UI_PAGE(Lottery_frist, 0);
  UI_PAGE(Lottery_second, 1);
  UI_PAGE(Lottery_three, 2);
  UI_PAGE(Lottery_comfort, 3);
  UI_PAGE(Lottery_freeTicket, 4);

  UI_FIELD(0, Gui::Controller, cont_lottery);
  UI_FIELD(4, Gui::TextField, text_cashNumberClaimed);
};

/// A piece of com_getTicketBannerAnim.
struct com_getTicketBanner : Bound<Gui::Component> {
  UI_ITEM(com_getTicketBanner, "ui://xvomk6hmnj5824");

  UI_FIELD(4, Gui::TextField, text_number);
};

/// The root of TicketBannerUI.
struct com_getTicketBannerAnim : Bound<Gui::Component> {
  UI_ITEM(com_getTicketBannerAnim, "ui://xvomk6hmnj5823");

  UI_FIELD(0, com_getTicketBanner, com_getTicket);
  // Transitions have a numbering of their own too, so this 0 does not collide with the banner at
  // child 0.
  UI_FIELD(0, Gui::Transition, tra_appear);
};

/// The root of LotteryRankUI.
struct com_lotteryRank : Bound<Gui::Component> {
  UI_ITEM(com_lotteryRank, "ui://xvomk6hmnkci13");

  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(6, Gui::List, list_lotteryList);
};

/// Driven by RaffleLotteryRankItemGCtrl.
struct com_lotteryRankItem : Bound<Gui::Component> {
  UI_ITEM(com_lotteryRankItem, "ui://xvomk6hmnkci1a");

  UI_FIELD(1, Gui::TextField, text_ticket);
  UI_FIELD(2, Gui::TextField, text_lottey);
  UI_FIELD(4, Gui::Loader, gld_head);
  UI_FIELD(5, Gui::TextField, text_playerName);
  UI_FIELD(6, Gui::Loader, gld_country);
  UI_FIELD(7, Gui::TextField, text_days);
};

/// The root of RaffleRulesUI.
struct com_lotteryRules : Bound<Gui::Component> {
  UI_ITEM(com_lotteryRules, "ui://xvomk6hmnj5827");
  UI_PAGE(Lotteryrules_firstPage, 0);
  UI_PAGE(Lotteryrules_secondPage, 1);

  UI_FIELD(0, Gui::Controller, cont_lotteryRules);
  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(6, Gui::List, list_lotteryList);
};

/// Driven by RaffleLotteryItemGCtrl.
struct com_lotteyAwardsChance : Bound<Gui::Component> {
  UI_ITEM(com_lotteyAwardsChance, "ui://xvomk6hmnkci1f");
  UI_PAGE(Rewardtype_diamond, 0);
  UI_PAGE(Rewardtype_cash, 1);
  // Second comes before first: a prize of level 1 needs page 1 and one of level 2 needs page 0,
  // while level 3 needs page 2. Subtracting 1 from the level would swap the top two prizes.
  UI_PAGE(Levelawards_second, 0);
  UI_PAGE(Levelawards_frist, 1);
  UI_PAGE(Levelawards_three, 2);

  UI_FIELD(0, Gui::Controller, cont_rewardType);
  UI_FIELD(1, Gui::Controller, cont_levelAwards);
  UI_FIELD(5, Gui::TextField, text_rewardsNumber);
  UI_FIELD(9, Gui::TextField, text_percentage);
};

/// A piece of com_raffle.
struct com_pend : Bound<Gui::Component> {
  UI_ITEM(com_pend, "ui://xvomk6hmnkci1j");
  // On is 0 and off is 1, the reverse of a bool converted to an integer; a running lottery passed
  // as true would select the off page.
  UI_PAGE(Lotterystatus_lotteryOn, 0);
  UI_PAGE(Lotterystatus_lotteryOff, 1);

  UI_FIELD(0, Gui::Controller, cont_lotteryStatus);
  UI_FIELD(1, Gui::TextField, text_lotteryTime);
  UI_FIELD(3, Gui::ProgressBar, pb_lotteryProgress);
};

/// A piece of com_raffle.
struct com_playerPortraitLottery : Bound<Gui::Component> {
  UI_ITEM(com_playerPortraitLottery, "ui://xvomk6hmnkci1c");
  // Inverted as well: having a winner is page 0, so the constants should be used in place of a
  // converted flag.
  UI_PAGE(Havewinner_haveWinner, 0);
  UI_PAGE(Havewinner_noWinner, 1);

  UI_FIELD(0, Gui::Controller, cont_haveWinner);
  UI_FIELD(2, Gui::Loader, gld_playerPortrait);
  UI_FIELD(3, Gui::Loader, gld_flag);
  UI_FIELD(4, Gui::TextField, text_playerID);
};

/// The root of RaffleUI.
struct com_raffle : Bound<Gui::Component> {
  UI_ITEM(com_raffle, "ui://xvomk6hmnkci1b");

  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(7, Gui::TextField, text_luckDraw);
  UI_FIELD(9, Gui::TextField, text_winNumber);
  // The portrait piece carries its own text_playerID; it is a different text from the one of the
  // same name at child 18 of this window.
  UI_FIELD(10, com_playerPortraitLottery, com_palyer);
  UI_FIELD(11, Gui::Button, btn_more);
  UI_FIELD(13, Gui::List, list_lotteyAwardsChance);
  UI_FIELD(15, C504_raffle::com_pend, com_pend);
  UI_FIELD(18, Gui::TextField, text_playerID);
  UI_FIELD(21, Gui::TextField, text_ticketNumber);
  UI_FIELD(22, Gui::List, list_ticketAndDiamond);
};

/// The root of RaffleRewardPopUI.
struct com_raffleRewardPop : Bound<Gui::Component> {
  UI_ITEM(com_raffleRewardPop, "ui://xvomk6hmnkci1u");

  UI_FIELD(4, Gui::Button, btn_claim);
  // The prize page is switched inside this piece, through its cont_lottery, since the popup itself
  // binds no controller.
  UI_FIELD(5, C504_raffle::com_content, com_content);
};

/// One page of the raffle rules.
struct com_rules : Bound<Gui::Component> {
  UI_ITEM(com_rules, "ui://xvomk6hmnj582d");

  UI_FIELD(1, Gui::Loader, gld_ruleImg);
};

/// Driven by RaffleBuyTicketItemGCtrl.
struct com_ticketAndDiamond : Bound<Gui::Component> {
  UI_ITEM(com_ticketAndDiamond, "ui://xvomk6hmnkci1p");

  UI_FIELD(3, C504_raffle::btn_buy, btn_buy);
  UI_FIELD(4, Gui::TextField, text_ticketNumber);
};

using C504_raffleBinder =
    Binder<com_getTicketBannerAnim, com_getTicketBanner, com_lotteryRules, com_rules, com_lotteryRank,
           com_lotteryRankItem, com_raffle, com_playerPortraitLottery, com_lotteyAwardsChance, com_pend,
           com_ticketAndDiamond, btn_buy, com_raffleRewardPop, com_content>;

}  // namespace UI::C504_raffle
