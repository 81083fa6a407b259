#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_init_ctrl.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/session/in_app_ctrl.h"
#include "framework/core/app.h"
#include "framework/core/date_time_mgr.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/recorder.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The constructor starts the game, so a test body begins with a running game and can change the
// player's state at once.
class Services : public ScriptedShellTest {
 protected:
  Services() { Start(); }

  // Looked up at each call, because some tests install another channel with Channel::Init after
  // the start.
  static AndroidChannelCBApi& Host() { return *Channel::Current().api; }
};

// Both rewards are asked for before the first window has opened, so the second has to wait for the
// first to be collected. The loop then expects them in the order of the calls, 5 before 7.
TEST_F(Services, ACongratulationThatComesWhileOneIsOpenShowsNextAndBothPay) {
  const std::string button = "CommonCongratulationUI/btn_get";
  const RecordPos row = FishVOModel::Instance().GetVOByIndex(3);
  for (const int diamonds : {5, 7}) Global().CongratulationToRewardAniFlow(diamonds, row, "diamonds");
  for (const char* line : {"You've got 5 Diamonds", "You've got 7 Diamonds"}) {
    EXPECT_FALSE(game->IsReachable(button)) << "not while it opens";
    ASSERT_TRUE(game->WaitUntil([&] { return game->IsReachable(button); }, kPatience));
    EXPECT_EQ(Text("CommonCongratulationUI/text_content"), line);
    // The position is taken before the taps, so that the second tap falls on the same spot even if
    // the window has begun to close.
    const Vec2 center = Gui::CenterOnScreen(*game->Find(button));
    const std::size_t paid = Received("C2S_update_credit").size();
    // A double tap must pay once: the payments are counted at the end, and two windows with two
    // taps each may leave no more than two requests.
    for (int taps = 0; taps < 2; ++taps) game->TapAt(center);
    ASSERT_TRUE(game->WaitUntil([&] { return Received("C2S_update_credit").size() > paid; }, kPatience));
  }
  // Gives a surplus payment or a third window time to show up before the counts are taken.
  game->Wait(3);
  const std::vector<JsonValue> payments = Received("C2S_update_credit");
  ASSERT_EQ(payments.size(), 2u);
  EXPECT_EQ(payments[0]["change"], 5);
  JsonValue second = payments[1];
  ASSERT_TRUE(second.Has("request_id"));
  // The number of a request is not predictable here, so it is checked for presence and then set to
  // 0, which lets the rest be compared as one whole object.
  second.Set("request_id", 0);
  EXPECT_EQ(second, JsonValue::Parse(R"({"change": 7, "from": "Fish_3_diamonds",
                                         "conf_pos": ["Fish", 3, "diamonds"], "request_id": 0})"));
  EXPECT_FALSE(game->IsOpen("CommonCongratulationUI"));
}

// The return value tells whether the first draw passed, and the callback tells whether the ad is
// shown. A failure of either draw must still reach the callback, exactly once, since a caller
// waits for it to go on.
TEST_F(Services, AnInterstitialAnswersOnceWhicheverOfItsTwoDrawsFails) {
  Global().LoginData().basic->IDP = 50;
  std::map<std::pair<bool, bool>, int> outcomes;
  // The draws are random, so many rounds are needed to meet both a failed and a passed second
  // draw.
  for (int i = 0; i < 40; ++i) {
    std::vector<bool> answers;
    const bool isFirstDrawPassed =
        Global().ShowInterstitialAd(0, [&](bool isShown) { answers.push_back(isShown); });
    game->Wait(0.05);
    ASSERT_EQ(answers.size(), 1u);
    ++outcomes[{isFirstDrawPassed, answers[0]}];
  }
  // The inner parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_GT((outcomes[{true, false}]), 0);
  EXPECT_GT((outcomes[{true, true}]), 0);
  EXPECT_EQ((outcomes[{true, true}]), Logged("showInterstitialAd"));
  // A pair that never occurred is inserted by the lookup with a count of 0, so this also holds
  // when the first draw never failed.
  EXPECT_EQ((outcomes[{false, true}]), 0);
}

// At a rate of 100, 4999 diamonds still give 1 dollar, and 5000 reach the step of 50. The amount
// is 1 even where nothing can be redeemed, so it does not tell by itself whether redeeming is
// allowed. With a rate of 0, a balance of 0 would pass a plain comparison with the rate, hence
// that case.
TEST_F(Services, DiamondsConvertInStepsAndNeverAtARateOfZero) {
  const struct {
    double rate;
    int diamonds;
    bool canRedeem;
    int dollars;
  } cases[] = {{100, 99, false, 1},     {100, 100, true, 1}, {100, 4999, true, 1}, {100, 5000, true, 50},
               {100, 10000, true, 100}, {0, 0, false, 1},    {0, 10000, false, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.diamonds << " at " << each.rate);
    Global().LoginData().gifts_credit_exchange_rate = each.rate;
    Prefs().credit = each.diamonds;
    EXPECT_EQ(Global().CanRedeemCash(), each.canRedeem);
    EXPECT_EQ(Global().RedeemUSD(), each.dollars);
  }
}

TEST_F(Services, OnlyASuccessfulShareCounts) {
  // The host reports the result as text. A refusal on either side of the success shows that it
  // neither adds to the count nor takes from it.
  for (const char* isShared : {"false", "true", "false"}) Host().shareSuccess(isShared);
  game->Wait(0.1);
  EXPECT_EQ(Prefs().Life()["Have_N_share"], 1);
}

TEST_F(Services, ASignInKeepsWhatTheAccountDoesNotKnowAndLogsNoToken) {
  Protocol::Personal& personal = Global().UserPersonal();
  personal.mobile = "555";
  // These fields are absent from the host's answer, so a sign-in that replaced the whole record
  // would lose them.
  personal.invited = personal.redeem_cnt = 1;
  personal.redeem_email = "paid@example.com";
  SendUI(UICtrlMsg::C_OpenLoginUI);
  // A failed sign-in leaves the window open, so that the player can try again.
  Host().onLoginBindToken(R"({"isSuccess": false, "nick": "Nobody", "firebase_token": "s3cret"})");
  game->Wait(0.1);
  EXPECT_TRUE(game->IsOpen("LoginUI"));

  Host().onLoginBindToken(R"({"isSuccess": true, "nick": "Ada", "firebase_token": "s3cret"})");
  game->Wait(0.1);
  EXPECT_FALSE(game->IsOpen("LoginUI"));
  const JsonValue sent = Received("C2S_set_personal").back();
  EXPECT_THAT((std::vector{sent["nick"], sent["mobile"], sent["firebase_token"]}),
              ElementsAre("Ada", "555", "s3cret"));
  EXPECT_EQ(std::tie(personal.invited, personal.redeem_cnt, personal.redeem_email),
            std::tuple(1, 1, "paid@example.com"));
  // Both answers are logged, the failed one too, and both carried the token; the next check shows
  // that it was left out of the log.
  EXPECT_EQ(Logged("[ChannelMsg_CommonCtrl]LoginBindToken"), 2);
  EXPECT_EQ(Logged("s3cret"), 0);

  // Each button asks the host, whose stand-in here binds a test account at once.
  for (const std::string signIn : {"facebookLogin", "googleLogin"}) {
    SendUI(UICtrlMsg::C_OpenLoginUI);
    game->Wait(1);
    // One word names both the button and the line that the host logs when it is asked.
    game->Tap("LoginUI/btn_" + signIn);
    game->Wait(0.1);
    EXPECT_EQ(Logged(signIn), 1);
    EXPECT_FALSE(game->IsOpen("LoginUI")) << signIn;
  }
}

TEST_F(Services, AVideoThatRewardsAndClosesAnswersOnceAndLeavesNoBusyWindow) {
  std::vector<bool> answers;
  ChannelMgr::Instance().ShowVideoAd([&](bool isRewarded) { answers.push_back(isRewarded); });
  Host().onVideoAdClosed("");
  game->Wait(0.1);
  EXPECT_FALSE(game->IsOpen("GameLoadingUI"));
  // Longer than the busy window's time-out, so a window or timer left behind would add an answer
  // or log a failure.
  game->Wait(6);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Logged(ChannelMgr::VideoAdFailedInfo), 0);
  EXPECT_EQ(Prefs().Life()["Watch_N_videos"], 1);
}

TEST_F(Services, AVideoAnswersItsCallerBeforeTheBusyWindowCloses) {
  // Shows nothing and reports nothing, so the test alone decides how a video ends.
  struct SilentVideos : BaseChannel {
    void showVideoAd(const std::string&, int) override {}
  };
  Channel::Init(std::make_unique<SilentVideos>());
  using Report = void (AndroidChannelCBApi::*)(const std::string&);
  std::vector<std::string> answers;
  for (const Report report : {&AndroidChannelCBApi::onVideoAdRewarded, &AndroidChannelCBApi::onVideoAdClosed,
                              &AndroidChannelCBApi::onVideoAdFaiToLoaded}) {
    // The callback notes the state of the window at the moment of the answer; looking afterwards
    // could not tell which came first.
    ChannelMgr::Instance().ShowVideoAd([&](bool isRewarded) {
      answers.push_back(std::string(isRewarded ? "true " : "false ") +
                        (game->IsOpen("GameLoadingUI") ? "open" : "closed"));
    });
    game->Wait(0.1);
    (Host().*report)("");
    game->Wait(0.1);
    EXPECT_FALSE(game->IsOpen("GameLoadingUI"));
  }
  EXPECT_THAT(answers, ElementsAre("true open", "false open", "false open"));
}

// The second request is made inside the answer to the first, while the first is still being wound
// up. Winding it up must not close the new window or drop the new callback, whichever way the
// first video ended.
TEST_F(Services, ACallerThatAsksForAnotherVideoFromItsAnswerGetsABusyWindowOfItsOwn) {
  struct SilentVideos : BaseChannel {
    void showVideoAd(const std::string&, int) override {}
  };
  Channel::Init(std::make_unique<SilentVideos>());
  using Report = std::function<void()>;
  const std::pair<std::string, Report> firstEnds[] = {
      {"time-out", [&] { game->Wait(5.6); }},
      {"close", [&] { Host().onVideoAdClosed(""); }},
      {"failed load", [&] { Host().onVideoAdFaiToLoaded(""); }},
  };
  for (const auto& [name, end] : firstEnds) {
    std::vector<bool> answers;
    ChannelMgr::Instance().ShowVideoAd([&](bool isRewarded) {
      answers.push_back(isRewarded);
      // Only the first answer asks again.
      if (answers.size() == 1)
        ChannelMgr::Instance().ShowVideoAd([&](bool again) { answers.push_back(again); });
    });
    game->Wait(0.1);
    end();
    game->Wait(0.1);
    EXPECT_THAT(answers, ElementsAre(false)) << name;
    EXPECT_TRUE(game->IsOpen("GameLoadingUI")) << name;
    // The second video never opens either, so its own window times out and answers it.
    game->Wait(5.6);
    EXPECT_THAT(answers, ElementsAre(false, false)) << name;
    EXPECT_FALSE(game->IsOpen("GameLoadingUI")) << name;
  }
}

TEST_F(Services, ABusyWindowWhoseActionPutsAnotherInItsPlaceLeavesTheNewOneUp) {
  // The action closes the window that is timing out and opens one without a time-out. The closing
  // that follows the action must then spare the new window.
  App::DisplayWaitTimeUI(2, [] {
    App::HideWaitUI();
    App::DisplayWaitTimeUI(-1, {});
  });
  game->Wait(5.6);
  EXPECT_TRUE(game->IsOpen("GameLoadingUI"));
  game->Wait(10);
  EXPECT_TRUE(game->IsOpen("GameLoadingUI"));
}

TEST_F(Services, TheBusyWindowTimesOutOnlyWhenGivenATimeAndLeftOpen) {
  Testing::Recorder timeOuts;
  // The action runs while the window is still up, and the window closes after it.
  const Action count{&timeOuts, [&] {
                       timeOuts.Note(game->IsOpen("GameLoadingUI") ? "open" : "closed");
                       timeOuts.Count();
                     }};
  App::DisplayWaitTimeUI(2, count);
  // A window given 2 is still up after 5.4 seconds and gone after 5.6, which is why other tests
  // wait 5.6 seconds for a time-out.
  game->Wait(5.4);
  EXPECT_TRUE(game->IsOpen("GameLoadingUI"));
  game->Wait(0.2);
  EXPECT_FALSE(game->IsOpen("GameLoadingUI"));

  App::DisplayWaitTimeUI(2, count);
  game->Wait(5.4);
  // Hidden just before its time-out. Had its timer lived on, it would fire within the 10 seconds
  // below, raise the count to 2 and hit the new window, which has no time-out.
  App::HideWaitUI();
  App::DisplayWaitTimeUI(-1, count);
  game->Wait(10);
  EXPECT_TRUE(game->IsOpen("GameLoadingUI"));
  EXPECT_EQ(timeOuts.count, 1);
  EXPECT_EQ(timeOuts.calls, "open");
}

TEST_F(Services, WaitingPurchasesAreConsumedAndTheStoreIsPolledFiveTimesAtMost) {
  // Of the three items just the bait is consumed, both pieces in one request: the subscription is
  // not used up, and the net has a count of 0.
  Push("S2C_info", JsonValue::Parse(R"({"basic": {"IAP_items": [
      {"id": "iap_bait", "count": 2}, {"id": "vip", "count": 1}, {"id": "iap_net", "count": 0}]}})"));
  InAppCtrl::Instance->InAppBuy("iap_bait");
  game->Wait(20);
  EXPECT_THAT(Received("C2S_consume_IAP_item"),
              ElementsAre(JsonValue::Parse(R"({"productId": "iap_bait", "count": 2})")));
  EXPECT_EQ(Logged("queryPurchaseHistory"), 5);

  InAppCtrl::Instance->InAppBuy("iap_bait");
  game->Wait(3);
  // The reply ends the polling early: the second purchase adds one query to the first five, not
  // another five.
  Push("S2C_consume_IAP_item", JsonValue::Object());
  game->Wait(10);
  EXPECT_EQ(Logged("queryPurchaseHistory"), 6);
}

TEST_F(Services, ThePopupSequencePassesStepsThatHaveNoScreen) {
  // A time far in the past makes the offline popup due, and being invited selects the subscription
  // step, so the sequence has steps to pass.
  Prefs().SetOffline_timestamp(1);
  Global().UserPersonal().invited = 1;
  ASSERT_TRUE(Global().CanShowOffline());
  SendCtrl(CtrlMsg::GameStartProcess);
  game->Wait(0.1);
  EXPECT_EQ(Logged("queryPurchaseHistory"), 1) << "the subscription step";
  // The end is reached although the test never sends NextGameStartProcess, so a step without a
  // screen has to move on by itself.
  EXPECT_EQ(Logged("GameStartProcess End"), 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

// Spending diamonds may empty the balance, spending dollars may not; a popup waits for more than five minutes
// away, and a subscription holds through its last second.
TEST_F(Services, BalancesAndTimesAreJudgedAtTheirExactBounds) {
  const RecordPos row = FishVOModel::Instance().GetVOByIndex(3);
  Testing::Recorder tips;
  UICtrlDispatcher::Instance().AddListener(
      UICtrlMsg::C_OpenTipsUI, {&tips, [&](const Payload& text) { tips.Note(text.As<std::string>()); }});
  int callbacks = 0;
  const auto count = [&] { ++callbacks; };
  Prefs().credit = 20;
  EXPECT_FALSE(Global().RaiseDiamondForAlone(-30, row, "diamonds", count));
  EXPECT_TRUE(Global().RaiseDiamondForAlone(-20, row, "diamonds", count));
  Prefs().credit = 0;
  EXPECT_TRUE(Global().RaiseDiamondForAlone(0, row, "diamonds", count));
  Prefs().USD = 2;
  EXPECT_FALSE(Global().RaiseUSDForAlone(-2, row, "gold", row, "gold", count));
  EXPECT_TRUE(Global().RaiseUSDForAlone(-1.5f, row, "gold", row, "gold", count));
  // Five calls, five callbacks: the two refused ones run theirs as well.
  EXPECT_EQ(callbacks, 5);
  game->Wait(0.5);
  // The credit changes are gathered before the dollar changes, which fixes the order expected
  // below. Refused spendings send nothing, so -30 and -2 are missing.
  std::vector<JsonValue> changes;
  for (const JsonValue& sent : Received("C2S_update_credit")) changes.push_back(sent["change"]);
  for (const JsonValue& sent : Received("C2S_update_usd")) changes.push_back(sent["change"]);
  EXPECT_THAT(changes, ElementsAre(-20, 0, -1.5));
  EXPECT_EQ(tips.calls, "No Enough Diamonds! No Enough Moneys!");

  // No game->Wait may come between this reading and the checks below: one second more would turn
  // 300 into 301.
  const auto now = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp());
  Prefs().SetOffline_timestamp(now - 300);
  EXPECT_FALSE(Global().CanShowOffline());
  Prefs().SetOffline_timestamp(now - 301);
  EXPECT_TRUE(Global().CanShowOffline());
  std::vector<Protocol::IAP_Item>& items = Global().InfoData().basic->IAP_items;
  items = {{.id = "vip", .expire_time = now}};
  EXPECT_TRUE(Global().IsVip());
  items[0].expire_time = now - 1;
  EXPECT_FALSE(Global().IsVip());
}

// A subscriber is offered the referral code, an invited player the subscription, and the raffle comes with
// the second start of a day.
TEST_F(Services, ThePopupSequenceChoosesItsStepsByThePlayer) {
  Testing::Recorder opened;
  for (const auto& [id, name] : {std::pair{CtrlMsg::OpenSubscribe, "subscribe"},
                                 {CtrlMsg::OpenReferralCode, "referral"},
                                 {CtrlMsg::OpenRaffle, "raffle"}})
    CtrlDispatcher::Instance().AddListener(id, {&opened, [&opened, name] { opened.Note(name); }});
  const auto now = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp());
  // The cases part the two conditions of the raffle: the second has gifts but is at the third
  // start of the day, and the third is at the second start but has no gifts.
  const struct {
    bool isVip;
    bool isInvited;
    int startsToday;
    bool hasGifts;
    std::string steps;
  } cases[] = {{true, false, 2, true, "referral raffle"},
               {false, true, 3, true, "subscribe"},
               {true, true, 2, false, ""}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.steps);
    Protocol::Basic& basic = *Global().InfoData().basic;
    basic.IAP_items.clear();
    if (each.isVip) basic.IAP_items.push_back({.id = "vip", .expire_time = now + 1000});
    basic.gifts_switch = each.hasGifts;
    Global().UserPersonal().invited = each.isInvited ? 1 : 0;
    Prefs().SetLoginGameTodayTimes(each.startsToday);
    // Twice, since an odd and an even count of starts decide apart when nothing else does.
    for (int start = 0; start < 2; ++start) {
      SendCtrl(CtrlMsg::GameStartProcess);
      // Each message stands for a popup being closed. Three are more than the longest sequence
      // here needs, and the extra ones must not start or end anything again.
      for (int step = 0; step < 3; ++step) {
        game->Wait(0.1);
        SendCtrl(CtrlMsg::NextGameStartProcess);
      }
      game->Wait(0.1);
      EXPECT_EQ(opened.Take(), each.steps);
    }
  }
  // Three cases with two starts each.
  EXPECT_EQ(Logged("GameStartProcess End"), 6);

  // Neither a subscriber nor invited: an odd count of starts offers the subscription, an even one the code.
  Global().InfoData().basic->IAP_items.clear();
  Global().UserPersonal().invited = 0;
  // A third start of the day keeps the raffle out, as does the gift switch that the last case left
  // off.
  Prefs().SetLoginGameTodayTimes(3);
  for (int start = 0; start < 2; ++start) {
    SendCtrl(CtrlMsg::GameStartProcess);
    game->Wait(0.1);
    SendCtrl(CtrlMsg::NextGameStartProcess);
    game->Wait(0.1);
    EXPECT_EQ(opened.Take(), Prefs().GameStartCount() % 2 != 0 ? "subscribe" : "referral");
  }
}

// A timed event is reported once, in milliseconds, and only within its limit.
TEST_F(Services, TimedEventsReportOnceAndOnlyWithinTheirLimit) {
  ChannelMgr& analytics = ChannelMgr::Instance();
  for (const char* event : {"quick", "slow", "dropped"}) analytics.StartStatisticTimeEvent(event);
  analytics.DeleteStatisticTimeEvent("dropped");
  game->Wait(1.5);
  // The second round would take every one of them, had the first not removed them.
  for (const int limit : {1000, 100000}) {
    // About 1500 ms have passed. In the first round "quick" is within its 2000 and is reported,
    // while "slow" is over its 1000 and is removed without a report.
    analytics.EndStatisticTimeEvent("quick", limit * 2);
    analytics.EndStatisticTimeEvent("slow", limit);
    analytics.EndStatisticTimeEvent("dropped", limit);
    game->Wait(1);
  }
  EXPECT_EQ(Logged("[Channel]onEventValue quick"), 1);
  EXPECT_EQ(Logged("[Channel]onEventValue quick 15"), 1) << "about 1500 ms";
  EXPECT_EQ(Logged("[Channel]onEventValue slow") + Logged("[Channel]onEventValue dropped"), 0);
}

TEST_F(Services, OnlyADropOfTheCoinsIsReportedAsASpending) {
  // The rise comes first so that the drop cannot take the coins below zero, and it must not be
  // reported itself.
  Prefs().SetCoin(Prefs().Coin() + 400);
  Prefs().SetCoin(Prefs().Coin() - 250);
  EXPECT_EQ(Logged("fb_mobile_spent_credits"), 1);
  EXPECT_EQ(
      Logged(
          R"(onFBEvent fb_mobile_spent_credits -250 {"fb_content_type":"Coin","fb_content_id":"Coin_Null"})"),
      1);
}

TEST_F(Services, TheWaterMaskShowsTheInvitationCodeAndMarksTheTestServer) {
  ASSERT_TRUE(game->IsOpen("WaterMaskUI"));
  for (const auto& [type, code] : {std::pair{ChannelType::LocalDebug, "TestServer_AB12CD"},
                                   {ChannelType::NetCheck, "AB12CD"},
                                   {ChannelType::NetRelease, "AB12CD"}}) {
    // The type is set before the window is closed and opened again, so the text is read from a
    // window opened under the new type.
    Channel::CurrType = type;
    SendUI(UICtrlMsg::WaterMaskUI_Close);
    SendUI(UICtrlMsg::WaterMaskUI_Open);
    EXPECT_EQ(Text("WaterMaskUI/text_code"), code);
  }
}

}  // namespace
}  // namespace ProjectApp
