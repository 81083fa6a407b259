#pragma once

#include "app/features/raffle/raffle_items.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"

namespace Keltrin {
class TimerInfo;
}

namespace ProjectApp {

class RaffleUICtrl;

/// The running draw: its last winner, its prizes, its progress or countdown, and the ticket shop. Once the
/// rules guide is out of the way it asks for the state every ten seconds.
class RaffleUI : public Screen<UI::C504_raffle::com_raffle, RaffleUICtrl> {
 public:
  /// Both leave the packaged look until the server has answered.
  void FreshUIInfo();
  void SetPrizewinnerInfo();

 protected:
  // The winner's panel.
  Handle<Gui::TextField> text_luckDraw;
  Handle<Gui::TextField> text_winNumber;
  Handle<Gui::Loader> gld_playerPortrait;
  Handle<Gui::Loader> gld_flag;
  Handle<Gui::TextField> text_playerID;
  Handle<Gui::Controller> cont_haveWinner;
  // The draw's progress or countdown.
  Handle<Gui::TextField> text_CDTime;
  Handle<Gui::ProgressBar> pb_lotteryProgress;
  Handle<Gui::Controller> cont_lotteryStatus;
  // The prizes and the shop.
  Handle<Gui::TextField> text_ticketNumber;
  Handle<Gui::Button> btn_more;
  Handle<Gui::List> list_lotteyAwardsChance;
  Handle<Gui::List> list_ticketAndDiamond;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpenBefore(const Payload&) override { InitUICom(); }
  /// Wires the buttons and the lists.
  void InitUICom();
  void AddListener() override;
  void OnOpen(const Payload&) override { FreshUIInfo(); }
  void Update() override;
  void OnClose() override { StopRefreshing(); }

  void FillLists();
  void LotteryListRenderer(int index, Gui::Component& row);
  void TicketListRenderer(int index, Gui::Component& row);
  void AddLoopTimerEvent();
  void FreshRaffleBasicInfo();
  void StopRefreshing();

  ListRows<RaffleLotteryItemGCtrlRealize> mLotteryItems;
  ListRows<RaffleBuyTicketItemGCtrlRealize> mTicketItems;
  std::optional<Protocol::HistoryInfo> m_winner;  ///< Kept when a later history is empty.
  std::shared_ptr<TimerInfo> m_refreshTimer;
};

/// The raffle screen as it opens: it takes the children of its panels into its own fields.
class RaffleUIRealize : public RaffleUI {
  void OnBind() override;
};

class RaffleUICtrl : public ScreenCtrl<RaffleUIRealize> {
 public:
  RaffleUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenRaffleUI, UICtrlMsg::C_CloseRaffleUI, CommonUIConfig::RaffleUI) {}

  /// Refused with a tip while gifts are switched off.
  void OpenUI(const Payload& args = {}) override;
  /// Always moves the game-start sequence on.
  void CloseUI(const Payload& args = {}) override;
  void ShowLotteryRank();

 private:
  void AddListener() override;
  void FreshRaffleExtraInfo();
  void FreshRaffleHistoryInfo();
  /// A prize that waits comes before the daily ticket. Nothing is offered while a claim is unanswered.
  void IsNeedShowRewardPop();
};

}  // namespace ProjectApp
