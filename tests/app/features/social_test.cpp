/*
 * Covers the raffle, the invitations with their wake-up screens, and the PayPal trial, in a whole
 * game per test. The tests write into the shared records of Global, Raffle or the trial's model,
 * then send the message that makes the screens read them again. Server replies are either provoked
 * through the session, whose server can be silenced, or built by hand and dispatched as if they
 * had arrived. Many cases leave out a part of the configuration or use extreme numbers, and expect
 * the screens to open and the figures to stay in range.
 */
#include "app/protocol/social.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "app/features/invite/invited_wake_up_global.h"
#include "app/features/paypal_trial/paypal_trial_model.h"
#include "app/features/raffle/raffle_model.h"
#include "app/shell/buses.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common_ui_config.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/core/subscriber.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/ui_mgr.h"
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
  // The session is a member with an initializer, so it already exists when this body waits for the
  // main screen.
  Social() { Await("MainUI"); }

  // The extra second after the screen has opened gives it time to settle before a test taps or
  // reads it.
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
  // Without a state there are no purchases to count, so the full price holds and no video can buy
  // a ticket.
  EXPECT_EQ(Raffle().GetTicketPrice(1), 100);
  EXPECT_FALSE(Raffle().CanADBuyTickets(0));

  auto& state = Raffle().extraInfo.emplace();
  state.cur_buy_cnt1 = 3;
  state.cur_buy_cnt2 = 9;
  EXPECT_EQ(Raffle().GetTicketPrice(0), 100);
  // Three purchases at 0.05 take 15% off the 100, which leaves 85. Nine would take 45%, but
  // sale_max stops at 30%, which leaves 70 for the next index.
  EXPECT_EQ(Raffle().GetTicketPrice(1), 85);
  EXPECT_EQ(Raffle().GetTicketPrice(2), 70);
  // Figures that once priced a ticket beyond the range of an integer.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The discount has to stay between nothing and the whole price. A hugely negative rate or limit
  // gives none, so 100 remains; 9 times 0.5 is 4.5, within the limit of 7 but far more than the
  // whole, so the price is 0 and not negative. Index 0, which had no discount above, keeps its
  // price even at an infinite rate.
  for (const auto& [rate, most, index, price] : {std::tuple{-1e30f, 0.3f, 2, 100},
                                                 {0.5f, 7.0f, 2, 0},
                                                 {0.05f, -1e30f, 2, 100},
                                                 {kInfinity, 1.0f, 0, 100}}) {
    conf.sale_rate = rate;
    conf.sale_max = most;
    EXPECT_EQ(Raffle().GetTicketPrice(index), price) << rate << " " << most << " " << index;
  }

  EXPECT_FALSE(Raffle().CanADBuyTickets(0)) << "none are left";
  state.ad_lefts = 1;
  // The wait of 30 is in minutes: a last purchase exactly 1800 seconds ago is just long enough,
  // and one second less is not. Index 1 cannot be bought with a video even then.
  state.last_ad_buy_time = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()) - 1800;
  EXPECT_TRUE(Raffle().CanADBuyTickets(0));
  EXPECT_FALSE(Raffle().CanADBuyTickets(1));
  ++state.last_ad_buy_time;
  EXPECT_FALSE(Raffle().CanADBuyTickets(0));
}

TEST_F(Social, TheShopSellsBeforeTheFirstStateAndTwoTicketBannersCloseOnTheirOwn) {
  Global().ConfData().shop = {{100, 1}, {200, 5}, {300, 20}};
  Raffle().extraInfo.reset();
  Raffle().historyList.reset();
  // Silencing the server keeps a fresh state from arriving, so the screen has to be built from the
  // shop's configuration alone.
  game.isServerSilent = true;
  Prefs().SetRaffleGuide_Game(true);
  SendUI(UICtrlMsg::C_OpenRaffleUI);
  Await("RaffleUI");
  EXPECT_EQ(Text("RaffleUI/list_ticketAndDiamond/1/btn_buy/text_number"), "200");
  EXPECT_TRUE(game.Find("RaffleUI/list_ticketAndDiamond/1/btn_buy")->IsEnabled())
      << "no draw is known to be scheduled";
  SendUI(UICtrlMsg::C_CloseRaffleUI);

  // Both banners go by the same screen name, so asking whether it is open could not tell one from
  // two; this counts the instances.
  const auto banners = [] {
    int open = 0;
    for (const auto& screen : UIMgr::Instance().GetExistDynamicUIs())
      open += screen->uiName == "TicketBannerUI";
    return open;
  };
  SendUI(UICtrlMsg::TicketBannerUI_Open, 1);
  game.Wait(0.2);
  SendUI(UICtrlMsg::TicketBannerUI_Open, 5);
  game.Step();
  EXPECT_EQ(banners(), 2);
  EXPECT_TRUE(game.WaitUntil([&] { return banners() == 1; }, 5));
  // The second banner opened about 0.2 seconds after the first, so it must follow the first one
  // out within a second.
  EXPECT_TRUE(game.WaitUntil([&] { return banners() == 0; }, 1));
}

TEST_F(Social, TheRewardPopupShowsTheConsolationPageForRanksBeyondTheThirdPrize) {
  auto& state = Raffle().extraInfo.emplace();
  state.USDs = 2;
  // Ranks 1 to 3 have the pages 0 to 2, one less than the rank. Whatever lies outside, such as 4,
  // 9 or -1, gets page 3. The popup is closed and opened again for each rank, as the page is
  // checked on a fresh opening.
  for (const auto& [rank, page] : {std::pair{1, 0}, {3, 2}, {4, 3}, {9, 3}, {-1, 3}}) {
    state.rank = rank;
    SendUI(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::reward);
    Await("RaffleRewardPopUI");
    const auto content = game.Find("RaffleRewardPopUI/com_content").As<Gui::Component>();
    EXPECT_EQ(content->GetController("cont_lottery")->SelectedIndex(), page) << "rank " << rank;
    EXPECT_EQ(Text("RaffleRewardPopUI/com_content/text_cashNumberClaimed"), "$2");
    SendUI(UICtrlMsg::C_CloseRaffleRewardUI);
    game.Wait(1);
  }
}

// The claim goes out only once its popup has shrunk away, and states asked for before it may still arrive
// after that: none of them offers the claimed ticket again.
TEST_F(Social, AStateReadBeforeTheClaimDoesNotOfferTheClaimedTicketAgain) {
  Prefs().SetRaffleGuide_Game(true);
  SendUI(UICtrlMsg::C_OpenRaffleUI);
  Await("RaffleRewardPopUI");
  // A copy of the state with the free ticket still on offer; the claim changes the model's own
  // state later, but not this one.
  const S2C_common_raffle_extra_info_data before = Raffle().extraInfo.value();
  ASSERT_EQ(before.is_free, 1);
  int popups = 0;
  Subscriber counter;
  // The subscription begins once the first popup is up, so its opening is not counted and any
  // count above 0 is a repeated offer. The counter is declared after popups and so goes first,
  // which keeps the captured reference valid.
  counter.Listen(AppDispatcher::Instance(), AppMsg::UIEvent_UIOpen, [&](const Payload& screen) {
    popups += screen.As<Handle<BaseUI>>()->uiName == "RaffleRewardPopUI";
  });
  // Hands the old state to the dispatcher directly, past the connection, so it gets through while
  // the server is silent. The frame afterwards gives a popup the chance to open.
  const auto staleState = [&] {
    const auto reply = std::make_shared<S2C_common_raffle_extra_info>();
    reply->data = before;
    WSNetDispatcher::Instance().Dispatch(reply);
    game.Step();
  };

  // Silence has to begin before the tap, or the claim could be answered before the second old
  // state arrives.
  game.isServerSilent = true;
  game.Tap("RaffleRewardPopUI/btn_claim");
  staleState();
  EXPECT_EQ(popups, 0) << "while the popup shrinks";
  game.Wait(1);
  staleState();
  EXPECT_EQ(popups, 0) << "while the claim waits for its answer";

  // Now the claim gets its answer: one ticket is in hand and the state no longer marks one as
  // free.
  game.isServerSilent = false;
  game.Wait(2);
  EXPECT_EQ(popups, 0);
  EXPECT_EQ(Text("RaffleUI/text_ticketNumber"), "1");
  EXPECT_EQ(Raffle().extraInfo->is_free, 0);
}

TEST_F(Social, AmountsCountInDollarsWhenTheConfigurationHasNoCashRules) {
  // With no cash rules there is no country either, and amounts are written with two decimals. The
  // three friends come to $1.50, or 0.50 for each.
  Global().ConfData().redeem_cash.reset();
  Global().InfoData().basic->USD = 2.5;
  Global().InfoData().invite->count = 3;
  SendCtrl(CtrlMsg::Info_Updated);
  EXPECT_EQ(Text("BasicInfoUI/com_Info/text_cash"), "2.50");
  EXPECT_EQ(Global().Country(), "");
  game.Tap("MainUI/btn_invite");
  Await("InviteUI");
  EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "$1.50");
}

TEST_F(Social, TheInvitationScreenOpensWholeWithoutTheInvitationRulesAndLinks) {
  Global().ConfData().invite.reset();
  Global().ConfData().share_links.reset();
  game.Tap("MainUI/btn_invite");
  Await("InviteUI");
  // What depends on the missing rules and links falls back to zero or to an empty text, while the
  // player's own code is still there.
  EXPECT_EQ(Text("InviteUI/com_invitedStatus/text_diamondsNumber"), "$0.00");
  EXPECT_EQ(Text("InviteUI/btn_beinvited"), "BE  INVITED + 0");
  EXPECT_EQ(Text("InviteUI/btn_invitationLink/text_invitationLink"), "");
  EXPECT_NE(Text("InviteUI/btn_invitationCode/text_invitationCode"), "");
  EXPECT_EQ(Text("InviteUI/text_friendNumber"), "0") << "the texts after the rewards are filled in too";
}

TEST_F(Social, ARefusedOrLostHistoryRequestDoesNotBlockTheNext) {
  int histories = 0;
  Subscriber counter;
  counter.Listen(CtrlDispatcher::Instance(), CtrlMsg::FreshRaffleHistoryInfo, [&] { ++histories; });
  const auto ask = [] { SendCtrl(CtrlMsg::ReqRaffleBasicInfo); };
  // Lets the server speak, waits a second and returns the histories that came since the last call;
  // the exchange sets the count back to 0, so one step does not spill into the next.
  const auto answers = [&] {
    game.isServerSilent = false;
    game.Wait(1);
    return std::exchange(histories, 0);
  };

  // No frame passes between the two requests, so the second finds the first still pending and is
  // not sent.
  ask();
  ask();
  EXPECT_EQ(answers(), 1) << "the second was dropped";

  game.isServerSilent = true;
  ask();
  // The refusal is made by hand while the real answer is held back. It must end the pending
  // request, so the next one goes out. The silent server answers late rather than not at all,
  // which is why both answers are counted once it speaks.
  const auto refusal = std::make_shared<S2C_common_raffle_history>();
  refusal->err = "BUSY";
  WSNetDispatcher::Instance().Dispatch(refusal);
  game.Wait(0.1);
  ask();
  EXPECT_EQ(answers(), 2);

  ask();
  // The request is lost with its connection. Ten seconds leave time to connect again; no answer to
  // the lost request may turn up, and a new request must work.
  game.DropConnections();
  game.Wait(10);
  EXPECT_EQ(answers(), 0);
  ask();
  EXPECT_EQ(answers(), 1);
}

TEST_F(Social, TheWinnersListReusesItsRowsForALongHistory) {
  auto& history = Raffle().historyList.emplace().history;
  for (int draw = 1; draw <= 40; ++draw) {
    // The name starts with markup that is not closed; the row has to show it as plain text,
    // character for character.
    history.push_back({draw, "[color=#FF0000]Bartholomew Longfisher " + std::to_string(draw), "", "US",
                       1'800'000'000, draw, 100});
  }
  SendUI(UICtrlMsg::C_OpenLotteryRankUI);
  const auto list = game.Find("LotteryRankUI/list_lotteryList").As<Gui::List>();
  EXPECT_EQ(Text("LotteryRankUI/list_lotteryList/0/text_playerName"), history.front().name);
  // Far beyond the end, so the list stops at its last row. Row 0 then has no element any more,
  // while path 39 still finds the last record, as rows are addressed by their place in the
  // history.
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
  // Three friends are worth $1.50 while gifts are on; with the switch off the same reward is shown
  // as a plain 4000.
  EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "$1.50");
  info.basic->gifts_switch = false;
  SendCtrl(CtrlMsg::Info_Updated);
  EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "4000");

  game.Tap("InviteUI/btn_wakeUp");
  Await("WakeUpUI");
  WakeUpCommission& ann = info.rank_commision.emplace().emplace_back();
  // The pending amounts of one friend are added up over their keys: 3 and 4 show as 7. The 3 above
  // them is 5 invited less 2 active.
  ann.pending_commission["a"] = 3;
  ann.pending_commission["b"] = 4;
  SendCtrl(CtrlMsg::Module_RankCommissionChange);
  info.invite_wakeup->summary = InviteWakeup_summary{.count = 5, .active = 2};
  SendCtrl(CtrlMsg::Info_Updated);
  EXPECT_EQ(Text("WakeUpUI/text_activedNumber"), "3");
  EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_pending"), "7");
}

TEST_F(Social, AWakeUpRecordWithoutItsSummaryCountsNoFriends) {
  // Goes in as raw text, so the record passes through the parser as a real message would, with the
  // wake-up record present but its summary absent.
  WSNetMgr::Existing()->Receive(R"({"type": "S2C_info", "err": "", "data": {"invite_wakeup": {}}})", false);
  game.Tap("MainUI/btn_invite");
  Await("InviteUI");
  EXPECT_EQ(Text("InviteUI/text_friendNumber"), "0");
  game.Tap("InviteUI/btn_wakeUp");
  Await("WakeUpUI");
  EXPECT_EQ(Text("WakeUpUI/text_allFriends"), "0");
  EXPECT_EQ(Text("WakeUpUI/text_pendingReward"), "0");
}

// Friends who can be woken are those invited less those active, never fewer than none nor more than are
// invited, whatever counts the server sends.
TEST_F(Social, TheFriendsToWakeStayWithinThoseInvited) {
  game.Tap("MainUI/btn_invite");
  game.Tap("InviteUI/btn_wakeUp");
  Await("WakeUpUI");
  S2C_info_data& info = Global().InfoData();
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int count, active;
    const char* toWake;
  } cases[] = {{5, 2, "3"}, {3, 5, "0"}, {0, kLeast, "0"}, {kMost, kLeast, "2147483647"}, {-4, 0, "0"}};
  // The extremes do not fit plain integer arithmetic: 0 less the lowest value is 2147483648, one
  // beyond the range. The result is held between 0 and the number invited, so this case shows 0
  // and the highest count shows itself. A count of -4 shows 0 as well.
  for (const auto& [count, active, toWake] : cases) {
    info.invite_wakeup->summary = InviteWakeup_summary{.count = count, .active = active};
    SendCtrl(CtrlMsg::Info_Updated);
    EXPECT_EQ(Text("WakeUpUI/text_activedNumber"), toWake) << count << " invited, " << active << " active";
  }
}

/// The whole game with the PayPal trial switched on and its settings from the server.
class Trial : public testing::Test {
 protected:
  // The switch is set before the session is created, which is why the game is an optional that is
  // filled in here.
  Trial() {
    CommonUIConfig::PayPalTrialUI = true;
    Playtest::SessionOptions options;
    options.serverSettings = R"({"conf": {"paypal_trial": {"ads_cooldown_time": 600, "ads_daily_limit": 3,
        "ads_cooling_time_threshold": 0.1, "ads_reduce_time": 2, "first_redeem_usd": 1,
        "require_friends_count": 3, "require_online_time": 2.5}}})";
    game.emplace(options);
    EXPECT_TRUE(game->WaitUntil([this] { return game->IsOpen("MainUI"); }, 20));
    game->Wait(1);
  }
  // The switch is static and outlives the fixture, so it is turned off for the tests that follow.
  ~Trial() override { CommonUIConfig::PayPalTrialUI = false; }

  static PayPalTrialModel& Model() { return *ModuleMgr::Instance().GetModel<PayPalTrialModel>(); }
  /// Opens the screen with the player that many seconds of play short of the requirement.
  void OpenWithSecondsLeft(int seconds) {
    // Closing first makes the opening below read the new state from the start. Fields of the state
    // that are not named here take their defaults, so an earlier video time is not carried over.
    SendUI(UICtrlMsg::PayPalTrialUI_Close);
    Model().ApplyServerState({.valid_online_time = Model().RequireOnlineTime - seconds});
    SendUI(UICtrlMsg::PayPalTrialUI_Open);
  }
  std::string Text(const std::string& child) { return Gui::ShownText(game->Find("PayPalTrialUI/" + child)); }
  std::string Countdown() {
    return Text("text_hour") + ":" + Text("text_minute") + ":" + Text("text_second");
  }

  std::optional<Playtest::Session> game;
};

TEST_F(Trial, TheCountdownLeadsToTheRequirementsThatAreLeft) {
  // The settings are in hours and the model is in seconds: 2.5 hours are 9000, and the threshold
  // of 0.1 is 360.
  EXPECT_EQ(Model().RequireOnlineTime, 9000);
  EXPECT_EQ(Model().AdCanReduceTimeThreshold, 360);
  OpenWithSecondsLeft(3725);
  // 3725 seconds are 3600 + 2 * 60 + 5. Hours are not folded into days, so 100 of them stay 100;
  // the online time given for that is below zero.
  EXPECT_EQ(Countdown(), "01:02:05");
  OpenWithSecondsLeft(100 * 3600);
  EXPECT_EQ(Countdown(), "100:00:00");

  // Reached to the second as the screen opens: no countdown starts, nor one that keeps restarting itself.
  OpenWithSecondsLeft(0);
  EXPECT_EQ(Text("text_requireCoolingTime"), "( 1/1 )");
  EXPECT_FALSE(game->IsReachable("PayPalTrialUI/btn_get")) << "too few friends";
  EXPECT_FALSE(Model().CanPayPalTrialShowInRedeemUI());

  // Three entries meet the required count of 3. The reply arrives while the screen is up, so the
  // text and the button have to change without opening it again.
  const auto friends = std::make_shared<S2C_friends_info>();
  friends->data.emplace().result.resize(3);
  WSNetDispatcher::Instance().Dispatch(friends);
  game->Wait(0.1);
  EXPECT_EQ(Text("text_requireFriendsCount"), "( 3/3 )");
  game->Tap("PayPalTrialUI/btn_get");
  EXPECT_EQ(Gui::ShownText(game->Find("RedeemUI/com_payPalRedeem/list_payPalRedeem/0/text_Paypal")),
            "reach $1.00 to cash out to paypal");
}

TEST_F(Trial, AVideoGreysItsButtonUntilTheNextVideoIsAllowed) {
  // Shortens the wait from the configured 600 seconds. Of the 5 hours below, a video takes off 2,
  // so 3 remain and the countdown still runs.
  Model().AdCoolingSeconds = 30;
  OpenWithSecondsLeft(5 * 3600);  // Still cooling once the video has taken its hours off.
  game->Wait(1);
  // These refer to elements of the open screen, so it must not be reopened before the last check.
  const auto& video = *game->Find("PayPalTrialUI/btn_watchAdCooling");
  const auto& wait = *game->Find("PayPalTrialUI/text_adCoolingTime");
  ASSERT_TRUE(video.IsEnabled());
  game->Tap("PayPalTrialUI/btn_watchAdCooling");
  ASSERT_TRUE(game->WaitUntil([&] { return !video.IsEnabled(); }, 10)) << "the video has played";
  game->Wait(1.5);
  EXPECT_TRUE(wait.IsShown());
  // Of 30 seconds about 1.5 have passed, so the text lies between 00:20 and 00:29; the prefix
  // avoids depending on the exact frame.
  EXPECT_TRUE(Text("text_adCoolingTime").starts_with("00:2")) << Text("text_adCoolingTime");
  game->Wait(Model().AdCoolingSecondsLeft() + 1);
  EXPECT_TRUE(video.IsEnabled());
  EXPECT_FALSE(wait.IsShown());
}

TEST_F(Trial, TheServersStateIsTakenOnlyFromRepliesWithoutAnError) {
  // The refused reply has to come first: the accepted one sets the flag, and after it a wrongly
  // taken refusal would go unnoticed.
  for (const std::string error : {"busy", ""}) {
    const auto reply = std::make_shared<S2C_info>();
    reply->err = error;
    reply->data.emplace().paypal_trial = PayPalTrialInfo{.is_got = true};
    WSNetDispatcher::Instance().Dispatch(reply);
    game->Wait(0.1);
    EXPECT_EQ(Model().IsPayPalTrialRedeemed, error.empty()) << error;
  }
}

TEST_F(Trial, OpensOnAConfigurationWithoutTheCashRules) {
  Global().ConfData().redeem_cash.reset();
  OpenWithSecondsLeft(60);
  game->Wait(1);
  EXPECT_TRUE(game->IsOpen("PayPalTrialUI"));
  // The amount comes from the trial's own first_redeem_usd of 1, so it is shown without the cash
  // rules.
  EXPECT_EQ(Text("text_redeemUSD"), "$ 1.00");
}

TEST_F(Trial, TimesFromTheServerDoNotWrapAround) {
  constexpr int kLatest = std::numeric_limits<int>::max();
  // Adding the 600 seconds of waiting to the latest time, or taking the negative online time from
  // the required 9000, exceeds the range of an int. A sum that wrapped would turn negative and
  // make the waits look over.
  Model().ApplyServerState({.last_ad_time = kLatest, .valid_online_time = -kLatest});
  EXPECT_GT(Model().AdCoolingSecondsLeft(), 0) << "the next video waits";
  EXPECT_GT(Model().CoolingSecondsLeft(), 0) << "an online time below zero meets no requirement";
  EXPECT_FALSE(Model().hasReachMinAdCoolingTime());
}

}  // namespace
}  // namespace ProjectApp
