#pragma once

#include "app/features/raffle/raffle_items.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"

namespace ProjectApp {

/// The pages of rules, to be swiped through. The raffle's opening sequence waits until it has closed.
class RaffleRulesUI : public Screen<UI::C504_raffle::com_lotteryRules> {
 protected:
  Handle<Gui::Controller> cont_lotteryRules;
  Handle<Gui::List> list_lotteryList;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpenBefore(const Payload&) override { InitUICom(); }
  /// Wires the close button and the list of pages.
  void InitUICom();
  void OnCloseUIAnimEnd() override { SendCtrl(CtrlMsg::NextRafflePopupsProcess); }
  void LotteryListRenderer(int index, Gui::Component& page);
  void ScrollEndEvent();
};

/// The rules guide as it opens: it takes its page marker and its list of pages.
class RaffleRulesRealize : public RaffleRulesUI {
 public:
  // Named after the screen that it builds, which its class name does not spell.
  RaffleRulesRealize() { uiName = "RaffleRulesUI"; }

 private:
  void OnBind() override;
};

class RaffleRulesUICtrl : public ScreenCtrl<RaffleRulesRealize> {
 public:
  RaffleRulesUICtrl()
      : ScreenCtrl(UICtrlMsg::RaffleRulesUI_Open, UICtrlMsg::RaffleRulesUI_Close, CommonUIConfig::RaffleUI) {}

  /// Each player sees the guide once; after that this only moves the sequence on.
  void OpenUI(const Payload& args = {}) override;

 private:
  void AddListener() override {
    Listen(ctrlDispatcher, CtrlMsg::OpenRaffleRules, {this, &BaseUICtrl::OpenUI});
  }
};

/// The winners of past draws, oldest first.
class LotteryRankUI : public Screen<UI::C504_raffle::com_lotteryRank> {
 protected:
  Handle<Gui::List> list_lotteryList;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override { InitComUI(); }
  /// Wires the close button and the list.
  void InitComUI();
  void OnOpen(const Payload&) override { SetLotteryRankList(); }
  /// Sized once as it opens.
  void SetLotteryRankList();
  void LotteryRankListRenderer(int index, Gui::Component& row);

  ListRows<RaffleLotteryRankItemGCtrlRealize> mLotteryRankItems;
};

/// The winners' list as it opens: it takes its list.
class LotteryRankUIRealize : public LotteryRankUI {
  void OnBind() override { list_lotteryList = ui->list_lotteryList; }
};

class LotteryRankUICtrl : public ScreenCtrl<LotteryRankUIRealize> {
 public:
  LotteryRankUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenLotteryRankUI, UICtrlMsg::C_CloseLotteryRankUI,
                   CommonUIConfig::RaffleUI) {}
};

/// Announces a prize or the daily ticket, and claims it on closing, however that comes about. Its payload is
/// a `RaffleRewardPop`.
class RaffleRewardPopUI : public Screen<UI::C504_raffle::com_raffleRewardPop> {
 protected:
  Handle<Gui::TextField> text_cashNumberClaimed;
  Handle<Gui::Controller> cont_lottery;
  Handle<Gui::Button> btn_claim;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload& type) override;
  void OnCloseUIAnimEnd() override;
  void Show(int page, const std::string& amount);

  RaffleRewardPop m_type = RaffleRewardPop::freeTacket;
};

/// The reward popup as it opens: it takes the amount and the page of its content, and its claim button.
class RaffleRewardPopUIRealize : public RaffleRewardPopUI {
  void OnBind() override;
  void OnOpenBefore(const Payload&) override;
};

class RaffleRewardPopUICtrl : public ScreenCtrl<RaffleRewardPopUIRealize> {
 public:
  RaffleRewardPopUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenRaffleRewardUI, UICtrlMsg::C_CloseRaffleRewardUI,
                   CommonUIConfig::RaffleUI) {}

  /// Ignored while a popup is up, or still shrinking: its claim goes out only once it has gone, so the state
  /// that arrives meanwhile still offers what it announced.
  void OpenUI(const Payload& type) override {
    if (!m_popup) m_popup = OpenNewUI(type);
  }

 private:
  Handle<RaffleRewardPopUIRealize> m_popup;  ///< Null once it is destroyed.
};

/// Sweeps across the screen with the number of tickets just received, its payload, and closes itself.
class TicketBannerUI : public Screen<UI::C504_raffle::com_getTicketBannerAnim> {
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Highest; }
  void OnOpen(const Payload& tickets) override;
};

/// Opens a banner for each grant, so several may show at once.
class TicketBannerUICtrl : public ScreenCtrl<TicketBannerUI> {
 public:
  TicketBannerUICtrl()
      : ScreenCtrl(UICtrlMsg::TicketBannerUI_Open, UICtrlMsg::TicketBannerUI_Close,
                   CommonUIConfig::RaffleUI) {}

  void OpenUI(const Payload& tickets) override { uis.push_back(OpenNewUI(tickets)); }
  /// Closes only the banner whose handle it is given.
  void CloseUI(const Payload& banner) override;

 private:
  std::vector<Handle<TicketBannerUI>> uis;  ///< Every banner on screen.
};

}  // namespace ProjectApp
