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

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpenBefore(const Payload&) override;
  void AddListener() override;
  void OnOpen(const Payload&) override { FreshUIInfo(); }
  void Update() override;
  void OnClose() override { StopRefreshing(); }

  void FillLists();
  void LotteryListRenderer(int index, Gui::Component& row);
  void TicketListRenderer(int index, Gui::Component& row);
  void AddLoopTimerEvent();
  void StopRefreshing();

  ListRows<RaffleLotteryItemGCtrl> m_lotteryItems;
  ListRows<RaffleBuyTicketItemGCtrl> m_ticketItems;
  std::optional<Protocol::HistoryInfo> m_winner;  ///< Kept when a later history is empty.
  std::shared_ptr<TimerInfo> m_refreshTimer;
};

class RaffleUICtrl : public ScreenCtrl<RaffleUI> {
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
  /// A prize that waits comes before the daily ticket.
  void IsNeedShowRewardPop();
};

}  // namespace ProjectApp
