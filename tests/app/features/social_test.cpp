#include <gtest/gtest.h>

#include "app/features/invite/invited_wake_up_global.h"
#include "app/features/raffle/raffle_model.h"
#include "app/shell/buses.h"
#include "app/shell/common/common_global.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/subscriber.h"
#include "framework/net/ws_net_dispatcher.h"
#include "platform/device/desktop.h"
#include "platform/ui/inspect.h"
#include "platform/ui/list.h"
#include "tools/playtest/session.h"

namespace ProjectApp {
namespace {

using namespace Protocol;

/// The whole game at its main screen.
class Social : public testing::Test {
 protected:
  Social() { Await("MainUI"); }

  void Await(const std::string& screen) {
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsOpen(screen); }, 20));
    game.Wait(1);
  }
  std::string Text(const std::string& path) { return Gui::ShownText(game.Find(path)); }

  Playtest::Session game{{}};
};

TEST_F(Social, RafflePricesAndVideosFollowTheState) {
  Conf& conf = Global().ConfData();
  conf.shop = {{100, 1}, {100, 5}, {100, 20}};
  conf.sale_rate = 0.05f;
  conf.sale_max = 0.3f;
  conf.ad_wait_time = 30;
  EXPECT_EQ(Raffle().GetTicketPrice(1), 100);
  EXPECT_FALSE(Raffle().CanADBuyTickets(0));

  auto& state = Raffle().extraInfo.emplace();
  state.cur_buy_cnt1 = 3;
  state.cur_buy_cnt2 = 9;
  EXPECT_EQ(Raffle().GetTicketPrice(0), 100);
  EXPECT_EQ(Raffle().GetTicketPrice(1), 85);
  EXPECT_EQ(Raffle().GetTicketPrice(2), 70);

  EXPECT_FALSE(Raffle().CanADBuyTickets(0)) << "none are left";
  state.ad_lefts = 1;
  state.last_ad_buy_time = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()) - 1800;
  EXPECT_TRUE(Raffle().CanADBuyTickets(0));
  EXPECT_FALSE(Raffle().CanADBuyTickets(1));
  ++state.last_ad_buy_time;
  EXPECT_FALSE(Raffle().CanADBuyTickets(0));
}

TEST_F(Social, ARefusedOrLostHistoryRequestDoesNotBlockTheNext) {
  int histories = 0;
  Subscriber counter;
  counter.Listen(CtrlDispatcher::Instance(), CtrlMsg::FreshRaffleHistoryInfo, [&] { ++histories; });
  const auto ask = [] { SendCtrl(CtrlMsg::ReqRaffleBasicInfo); };
  const auto answers = [&] {
    game.isServerSilent = false;
    game.Wait(1);
    return std::exchange(histories, 0);
  };

  ask();
  ask();
  EXPECT_EQ(answers(), 1) << "the second was dropped";

  game.isServerSilent = true;
  ask();
  const auto refusal = std::make_shared<S2C_common_raffle_history>();
  refusal->err = "BUSY";
  WSNetDispatcher::Instance().Dispatch(refusal);
  game.Wait(0.1);
  ask();
  EXPECT_EQ(answers(), 2);

  ask();
  game.DropConnections();
  game.Wait(10);
  EXPECT_EQ(answers(), 0);
  ask();
  EXPECT_EQ(answers(), 1);
}

TEST_F(Social, TheWinnersListReusesItsRowsForALongHistory) {
  auto& history = Raffle().historyList.emplace().history;
  for (int draw = 1; draw <= 40; ++draw) {
    history.push_back({draw, "[color=#FF0000]Bartholomew Longfisher " + std::to_string(draw), "", "US",
                       1'800'000'000, draw, 100});
  }
  SendUI(UICtrlMsg::C_OpenLotteryRankUI);
  const auto list = game.Find("LotteryRankUI/list_lotteryList").As<Gui::List>();
  EXPECT_EQ(Text("LotteryRankUI/list_lotteryList/0/text_playerName"), history.front().name);
  list->ScrollTo(1e6f);
  EXPECT_FALSE(list->RowOf(0));
  EXPECT_EQ(Text("LotteryRankUI/list_lotteryList/39/text_playerName"), history.back().name);
}

TEST_F(Social, TheInvitationScreensShowThePlayersRecord) {
  game.Tap("MainUI/btn_invite");
  const std::string code = Text("InviteUI/btn_invitationCode/text_invitationCode");
  game.Tap("InviteUI/btn_invitationCode");
  EXPECT_EQ(Desktop::ClipboardText(), code);
  game.Tap("InviteUI/btn_invitationLink");
  EXPECT_EQ(Desktop::ClipboardText(), "https://brineluck.example/invite/" + code);

  S2C_info_data& info = Global().InfoData();
  info.invite->count = 3;
  info.invite_wakeup->summary = InviteWakeup_summary{.count = 5, .active = 2};
  SendCtrl(CtrlMsg::Info_Updated);
  EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "$1.50");
  info.basic->gifts_switch = false;
  SendCtrl(CtrlMsg::Info_Updated);
  EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "4000");

  game.Tap("InviteUI/btn_wakeUp");
  Await("WakeUpUI");
  WakeUpCommission& ann = info.rank_commision.emplace().emplace_back();
  ann.pending_commission["a"] = 3;
  ann.pending_commission["b"] = 4;
  SendCtrl(CtrlMsg::Module_RankCommissionChange);
  info.invite_wakeup->summary = InviteWakeup_summary{.count = 5, .active = 2};
  SendCtrl(CtrlMsg::Info_Updated);
  EXPECT_EQ(Text("WakeUpUI/text_activedNumber"), "3");
  EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_pending"), "7");
}

}  // namespace
}  // namespace ProjectApp
