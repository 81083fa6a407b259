/*
 * Runs the whole game inside the test process and checks its rules from the player's side: what
 * popups pay, how fish are stocked and swim, when the bottle opens, how energy refills and what
 * survives a restart. The Game fixture opens a session and drives it with script lines for taps,
 * waits and expectations. Tests also send messages and change Prefs or GamePlayWorld directly, to
 * set up states without playing up to them. Frames pass when the session waits, steps or runs such
 * a line, so a change that takes time needs one of these before it is checked.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "app/features/broadcast/broadcast_ui.h"
#include "app/game/audio_name.h"
#include "app/game/gp_card/gp_card_congratulation_ui.h"
#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/game/main/logic_help.h"
#include "app/game/tips/tips_ui.h"
#include "app/game/world/entity_system.h"
#include "app/game/world/fish_system.h"
#include "app/game/world/fishhook_behaviour.h"
#include "app/game/world/minor_systems.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_global.h"
#include "app/shell/config/feature_tables.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/session/info_ctrl.h"
#include "framework/core/app.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "platform/core/log.h"
#include "platform/ui/graph.h"
#include "platform/ui/inspect.h"
#include "platform/ui/stage.h"
#include "tests/support/recorder.h"
#include "tools/playtest/script.h"

namespace ProjectApp {
namespace {

using GamePlay::GamePlayWorld;

constexpr int kSardine = 10001;
constexpr int kClownfish = 10002;

/// The whole game at its main screen, with no coins and no mermaids. No test may log an error.
class Game : public testing::Test {
 protected:
  Game() { Play({"await MainUI", "wait 1", "set coin 0", "chance mermaid 0"}); }
  void TearDown() override { EXPECT_NO_THROW(script.CheckErrors()); }

  void Play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
      SCOPED_TRACE(line);
      EXPECT_NO_THROW(script.Run(line));
    }
  }

  /// Taps where the button is, in every second frame for a third of a second, whatever comes to lie there.
  void Hammer(const std::string& path) {
    // Measured once before the first tap, so the later taps land on the same spot even when the
    // button has moved or gone. The division turns screen coordinates into those TapAt takes.
    const Vec2 spot = Gui::CenterOnScreen(*game.Find(path)) / Gui::Stage::ContentScale();
    for (int taps = 0; taps < 10; ++taps) game.TapAt(spot);
  }

  /// Flies the coins to the counter and books them as they land, as every reward does.
  static void Reward(double coins) {
    // Adds to the balance as it is at landing, not as it was at the start, so flights that overlap
    // do not overwrite one another's sums.
    LogicHelp::ShowCoinAnim([coins] { Prefs().SetCoin(Prefs().Coin() + coins); }, coins);
  }

  // Carries out the world's delayed commands first, so fish just added or removed are counted
  // rightly, and leaves out those that have no scene object. The list is a copy, so it stays
  // usable when the world's own changes.
  static std::vector<Handle<GamePlay::FishEntity>> SwimmingFish() {
    GamePlayWorld::Instance->ApplyDelayCommands();
    std::vector<Handle<GamePlay::FishEntity>> swimming;
    for (const auto& fish : GamePlayWorld::Instance->fishEntitys) {
      if (fish->go.gameObject) swimming.emplace_back(fish);
    }
    return swimming;
  }

  Playtest::Session game{{}};
  Playtest::Script script{game, 1};
};

TEST_F(Game, AMermaidsLateEndDoesNotTouchTheNextCast) {
  Play({"stock 10001", "chance mermaid 1", "tap MainUI/com_tap", "await PullUI/btn_click", "await MainUI"});
  EXPECT_FALSE(GamePlayWorld::Instance->miniGameFishEntity);

  Play({"chance mermaid 0", "tap MainUI/com_tap", "await PullUI", "wait 1"});
  // These stand for the lost mermaid's two end messages arriving during the next cast. That cast
  // must still be reeled in and show its + 80.
  SendUI(UICtrlMsg::FinishPullGame, false);
  SendGame(GamePlayMsg::FishingMiniGameEnd, false);
  Play({"reel", "await FishResultUI/btn_collect", "expect FishResultUI/com_reward/text_getCons + 80"});
}

TEST_F(Game, TheHookStopsSwingingWithTheCastThatOutranTheMermaid) {
  Play({"chance mermaid 1", "tap MainUI/com_tap", "await PullUI/btn_click", "await MainUI"});
  Play({"chance mermaid 0", "tap MainUI/com_tap", "await PullUI", "wait 0.5"});
  const float x = LogicHelp::GetHookPos().x;
  // WaitUntil returns false when the time runs out, so this holds if x keeps exactly the same
  // value for 1.5 seconds; the slightest swing would end the wait early.
  EXPECT_FALSE(game.WaitUntil([x] { return LogicHelp::GetHookPos().x != x; }, 1.5));
}

TEST_F(Game, AMermaidLostJustBeforeTheHookIsUpFinishesHerDiveAndEndsHerGameOnce) {
  // Untouched, the tapping game is lost after ten seconds, and a line of 50 m comes up a second later.
  Subscriber ends;
  // Each end message is kept with its result, so the comparison below fails on a missing, a
  // doubled and a won ending alike.
  std::vector<bool> sent;
  ends.Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingMiniGameEnd,
              [&sent](const Payload& isWon) { sent.push_back(isWon.As<bool>()); });
  Play({"chance mermaid 1", "tap MainUI/com_tap"});
  // The timing rests on this length: the hook must still be rising when the tapping game ends, and
  // be up within the 2 seconds allowed below.
  LogicHelp::Model().length = 50;
  Play({"await PullUI/btn_click", "await-gone PullUI"});
  const auto hook = GamePlayWorld::Instance->fishhookEntity->fishhookMBehaviour;
  ASSERT_TRUE(hook->IsFishing()) << "the game must be lost while the hook is still rising";
  ASSERT_TRUE(game.WaitUntil([hook] { return !hook->IsFishing(); }, 2));
  EXPECT_TRUE(GamePlayWorld::Instance->miniGameFishEntity) << "she is still diving";
  Play({"await MainUI", "wait 2"});
  EXPECT_EQ(sent, std::vector<bool>{false});
  EXPECT_FALSE(GamePlayWorld::Instance->miniGameFishEntity);
}

TEST_F(Game, OverlappingRewardsAreEachBookedOnceAndTheBarEndsOnTheBalance) {
  Reward(1);
  game.Wait(0.1);
  Reward(20);
  // 1 + 20 + 300 makes 321. The flight for 4000 has an empty callback, so neither the balance nor
  // the bar may end with its amount added.
  LogicHelp::ShowCoinAnim({}, 4000);  // The flight books nothing by itself.
  Prefs().SetCoin(Prefs().Coin() + 300);
  Play({"wait 3", "expect-state preferences.coin 321", "expect BasicInfoUI/com_Info/text_coin 321"});
}

// The same booking is tried three ways: with the counter's screen closed, with the flight's screen
// closed under it, and with a restart. The sums 1, 21 and 321 also show that no earlier reward is
// booked a second time.
TEST_F(Game, ARewardIsBookedWithoutACounterAndWhenItsAnimationIsCutShort) {
  SendUI(UICtrlMsg::BasicInfoUI_Close);
  game.Wait(0.5);
  Reward(1);
  Play({"wait 3", "expect-state preferences.coin 1"});

  Reward(20);
  UIMgr::Instance().GetDynamicUI("RewardTransitionUI")->Close();
  Play({"wait 3", "expect-state preferences.coin 21"});

  Reward(300);
  Play({"restart", "await MainUI", "expect-state preferences.coin 321"});
}

TEST_F(Game, TheChartListsTheFoundSpeciesFirstAndEachGroupById) {
  Play({"set unlockFishList [10009,10004]", "tap MainUI/btn_fishChart",
        "expect FishDisplayUI/text_fishes 2/9", "expect FishDisplayUI/list_fishes/0/text_coin 36",
        "expect FishDisplayUI/list_fishes/1/text_coin 50",
        "expect FishDisplayUI/list_fishes/2/text_coin ???"});
}

TEST_F(Game, TheBottleOpensOnePopupAtMost) {
  SendGame(GamePlayMsg::GetAwardBox);
  SendGame(GamePlayMsg::GetAwardBox);
  EXPECT_THAT(game.Screens(), testing::Contains("BottleRewardUI").Times(1));
}

TEST_F(Game, APopupPaysOnceHoweverOftenItIsTapped) {
  const auto idle = [] {
    Prefs().SetProfit(7);
    SendUI(UICtrlMsg::GoldProfitUI_Open);
  };
  const auto result = [] { SendGame(GamePlayMsg::FishingEnd, std::vector{kSardine}); };
  const auto unlock = [] { SendUI(UICtrlMsg::UnlockFishUI_Open, std::vector{kClownfish}); };
  const auto bottle = [] { SendGame(GamePlayMsg::GetAwardBox); };
  // The lambdas capture nothing, which lets them convert to the plain function pointers held here.
  // The coins are the sum for the plain button, and the x3 button pays three times that: 160
  // becomes 480 for the bottle.
  const struct {
    std::string screen;
    void (*open)();
    double coins;
  } popups[] = {{"GoldProfitUI", idle, 7},
                {"FishResultUI", result, 20},
                {"UnlockFishUI", unlock, 100},
                {"BottleRewardUI", bottle, 160}};

  CommonConst::RewardUIIsNeedMask = false;  // It would keep most of the taps from the popup.
  Play({"chance gold-hook 0", "set energy 0"});
  for (const auto& [screen, open, coins] : popups) {
    for (const auto& [button, factor] : {std::pair{"/btn_collect", 1}, {"/btn_collectx3", 3}}) {
      SCOPED_TRACE(screen + button);
      Play({"set coin 0", "set unlockFishList [10001]"});
      open();
      game.Wait(1);
      Hammer(screen + button);
      game.Wait(3);
      EXPECT_EQ(Prefs().Coin(), coins * factor);
      ASSERT_FALSE(game.IsOpen(screen));
    }
  }

  SendUI(UICtrlMsg::GPCardCongratulationUI_Open);
  game.Wait(1);
  Hammer("GPCardCongratulationUI/btn_googleClaim");
  Play({"wait 3", "expect-state preferences.totalGooglePlayCardReward 2"});
}

TEST_F(Game, TapsDuringAVideoAreIgnoredAndOneThatFailsLeavesTheChoiceOpen) {
  // Counts the videos asked for and answers none, so a popup stays in its waiting state until the
  // test dispatches an answer itself.
  struct EndlessVideos : BaseChannel {
    explicit EndlessVideos(int& count) : shown(count) {}
    void showVideoAd(const std::string&, int) override { ++shown; }
    int& shown;
  };
  // Static because the channel keeps a reference to it and is owned by Channel, so it can live on
  // after the test body has ended.
  static int videos = 0;
  Channel::Init(std::make_unique<EndlessVideos>(videos));

  const auto idle = [] {
    Prefs().SetProfit(7);
    SendUI(UICtrlMsg::GoldProfitUI_Open);
  };
  const auto result = [] { SendGame(GamePlayMsg::FishingEnd, std::vector{kSardine}); };
  const struct {
    std::string screen;
    void (*open)();
    double coins;
  } popups[] = {{"GoldProfitUI", idle, 7}, {"FishResultUI", result, 20}};
  Play({"set unlockFishList [10001]"});
  for (const auto& [screen, open, coins] : popups) {
    SCOPED_TRACE(screen);
    videos = 0;
    Play({"set coin 0"});
    open();
    Play({"await " + screen});
    // The first tap asks for the video. The other nine, and the ten on the plain button, must
    // neither ask again nor pay.
    Hammer(screen + "/btn_collectx3");
    Hammer(screen + "/btn_collect");
    Play({"wait 3", "expect-state preferences.coin 0"});
    EXPECT_EQ(videos, 1);
    // Closed without a rewarded message is how a video fails. The popup must then take taps again
    // and pay the plain sum.
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnVideoAdClosed);
    Play({"wait 3", "tap " + screen + "/btn_collect", "wait 3"});
    EXPECT_EQ(Prefs().Coin(), coins);
  }
}

TEST_F(Game, AResultWhoseVideoIsUnderWayPaysOnlyWhatTheVideoAnswers) {
  struct SilentVideos : BaseChannel {
    void showVideoAd(const std::string&, int) override {}
  };
  Channel::Init(std::make_unique<SilentVideos>());
  Testing::Recorder finishes;
  UICtrlDispatcher::Instance().AddListener(UICtrlMsg::ResultProcedureFinish,
                                           {&finishes, &Testing::Recorder::Count});
  Play({"set unlockFishList [10001]"});
  SendGame(GamePlayMsg::FishingEnd, std::vector{kSardine});
  Play({"await FishResultUI/btn_collectx3", "tap FishResultUI/btn_collectx3"});
  // Once the video plays, its wait window is gone and the popup can be reached again.
  ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnVideoAdOpen);
  // The tap on the plain button comes while the video is under way and must do nothing. Had it
  // paid as well, the balance would end at 80 instead of 20 * 3 = 60.
  Play({"wait 0.5", "tap FishResultUI/btn_collect", "wait 3"});
  ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnVideoAdRewarded);
  Play({"wait 3"});
  EXPECT_EQ(Prefs().Coin(), 60);
  EXPECT_EQ(finishes.count, 1);
  EXPECT_FALSE(game.IsOpen("FishResultUI"));
}

TEST_F(Game, CardsFollowTheTableUpToTheDailyLimitAndAGivenValueKeepsTheRow) {
  GPCardExchangeModel& wallet = *ModuleMgr::Instance().GetModel<GPCardExchangeModel>();
  const int rows = GPCardVOModel::Instance().GetCount();
  const int dailyMax = AppCommonVOStatic::gpCardRewardDailyMaxCount;
  // A stored id of 0 stands for a player without a row, and the wallet reads it as row 1.
  Play({"set googlePlayCardID 0", "set todayGooglePlayCardRewardCount 0", "set totalGooglePlayCardReward 0"});
  EXPECT_EQ(wallet.GooglePlayCardID(), 1) << "a new player is offered the first row";
  EXPECT_TRUE(wallet.CanAddGooglePlayCard());
  wallet.AddGooglePlayCard(0.1f);
  EXPECT_EQ(Prefs().GooglePlayCardID(), 2);

  Play({"set googlePlayCardID " + std::to_string(rows)});
  EXPECT_FALSE(wallet.CanAddGooglePlayCard()) << "the last row is never offered";
  Play({"set googlePlayCardID 1", "set todayGooglePlayCardRewardCount " + std::to_string(dailyMax)});
  EXPECT_FALSE(wallet.CanAddGooglePlayCard());
  SendCtrl(CtrlMsg::ServerNewDays);
  EXPECT_TRUE(wallet.CanAddGooglePlayCard());

  int granted = 0;
  int closed = 0;
  // The value 2.5 comes from the caller, not from the table, so the id must stay at 1 while the
  // day's count goes from 0 to 1. The total becomes 0.1 + 2.5 = 2.6, with the 0.1 from the card
  // added above.
  GPCardCongratulationInfo given{[&closed] { ++closed; }, {}, [&granted] { ++granted; }, true, 2.5f};
  SendUI(UICtrlMsg::GPCardCongratulationUI_Open, given);
  Play({"await GPCardCongratulationUI", "expect GPCardCongratulationUI/text_value $ 2.50",
        "tap GPCardCongratulationUI/btn_googleClaim", "await-gone GPCardCongratulationUI 3"});
  EXPECT_EQ(std::tuple(granted, closed), std::tuple(1, 1));
  EXPECT_EQ(Prefs().GooglePlayCardID(), 1);
  EXPECT_EQ(Prefs().TodayGooglePlayCardRewardCount(), 1);
  EXPECT_FLOAT_EQ(Prefs().TotalGooglePlayCardReward(), 2.6f);
}

TEST_F(Game, EachPlaceIsStockedToItsOwnDepthAndNoTwoFishShareAnObject) {
  Play({"set lv_Length 50"});
  for (const int place : {5, 1, 3}) {
    SCOPED_TRACE(place);
    Play({"cast"});  // Its catch is still to be replaced when the place changes.
    Prefs().SetLayer(place);
    SendUI(UICtrlMsg::OnMapClose);
    Play({"wait 0.1", "cast"});

    std::set<const SceneObject*> objects;
    int deepest = 0;
    for (const auto& fish : SwimmingFish()) {
      EXPECT_TRUE(objects.insert(fish->go.gameObject.Get()).second);
      EXPECT_EQ(fish->go.gameObject->Parent(), fish->go.rootGo);
      deepest = std::max(deepest, fish->fishProperty.depth);
    }
    // Checks both sides: a shallower result would mean that the place was not filled down, a
    // deeper one that fish of the place before were left over.
    EXPECT_NEAR(deepest, MissionVOModel::Instance().GetVO(place)->depthMax, 5);
  }
}

TEST_F(Game, AFishOutOfViewComesBackWhereItWouldHaveSwum) {
  SceneObject& camera = CameraMgr::Instance().mainCamera->Object();
  const auto look = [&](float depth) {
    camera.SetLocalPosition({0, -depth, 0});
    game.Step();
  };
  look(20);  // As a sinking hook passes them, the fish there begin to swim.
  constexpr double kAway = 0.2;
  const float edge = GamePlayWorld::Instance->screenHalfSize.x;
  std::vector<std::pair<Handle<GamePlay::FishEntity>, Vec3>> seen;
  for (const auto& fish : SwimmingFish()) {
    const Vec3 at = fish->go.gameObject->LocalPosition();
    const float speed = fish->config.fishConfig->speed;
    // One that would turn meanwhile shows its nose at the other end of its picture.
    const bool turns = edge - at.x * fish->go.gameObject->LocalScale().x < 2 * speed * kAway;
    // Scale x gives the heading, so position times scale is how far the fish has come towards the
    // edge ahead. With an edge of 5, speed 3 and scale 1, a fish at 4 has 1 left, less than 2 * 3
    // * 0.2 = 1.2, and is skipped; at 3 it is kept.
    if (fish->go.spriteRenderer->IsVisible() && !fish->fishProperty.isFar && speed > 0 && !turns)
      seen.emplace_back(fish, at);
  }
  // Without this the loop below could pass with no fish to compare.
  ASSERT_GT(seen.size(), 5u);

  look(0);
  game.Wait(kAway);
  look(20);
  for (const auto& [fish, before] : seen) {
    // Back on a straight leg from the view's edge, it may stand a little higher or lower.
    constexpr float kOffTheLine = 0.3f;
    const float swum = glm::distance(fish->go.gameObject->LocalPosition(), before);
    // Allows twice the way swum in the time away, plus the slack: at speed 3 that is 1.2 + 0.3 =
    // 1.5.
    EXPECT_LT(swum, fish->config.fishConfig->speed * 2 * kAway + kOffTheLine) << fish->config.fishConfig->id;
  }
}

TEST_F(Game, ABandWhoseDrawFindsNoSpeciesStaysEmpty) {
  Play({"stock"});
  for (const auto& fish : SwimmingFish()) EXPECT_TRUE(fish->fishProperty.isCoinFishRoot);
}

TEST_F(Game, ACatchIsReplacedAtTheNextCastEvenInAnotherPlace) {
  // Marks a fish as caught without a cast. The place changes next, so the replacement falls due in
  // a place other than the one the fish came from.
  GamePlayWorld::Instance->fishSystem->SetHookGetFish(SwimmingFish().front());
  Prefs().SetLayer(2);
  SendUI(UICtrlMsg::OnMapClose);
  const auto countSpecies = [] {
    return std::ranges::count_if(SwimmingFish(),
                                 [](const auto& fish) { return fish->config.fishConfig->id >= kSardine; });
  };
  // Taken after the catch and before the cast, so the one fish more is the replacement.
  const auto stocked = countSpecies();
  Play({"tap MainUI/com_tap", "await PullUI"});
  EXPECT_EQ(countSpecies(), stocked + 1);
}

TEST_F(Game, AnAwardBoxComesAndGoesWithItsObjects) {
  GamePlayWorld& world = *GamePlayWorld::Instance;
  const Handle<GamePlay::AwardBoxEntity> box = world.entitySystem->AddAwardBoxEntity();
  game.Step();
  ASSERT_EQ(world.awardBoxEntitys.size(), 1u);
  // A handle turns false once its object is destroyed, so after the removal it tells whether the
  // picture went with the box.
  const Handle<SpriteRenderer> picture = box->go.spriteRenderer;
  EXPECT_TRUE(picture->GetSprite());

  world.entitySystem->RemoveAwardBoxEntity(box);
  game.Step();
  EXPECT_TRUE(world.awardBoxEntitys.empty());
  EXPECT_FALSE(picture);
}

TEST_F(Game, OnlyTheBottleTakesTapsAndOnlyWhileThereIsAWorld) {
  GamePlayWorld& world = *GamePlayWorld::Instance;
  const Handle<GamePlay::FishEntity> fish = SwimmingFish().front();
  const Handle<GamePlay::InputMonoComponent> onFish =
      fish->go.gameObject->AddComponent<GamePlay::InputMonoComponent>();
  // Gives the fish the same tap component as the bottle, which shows that the entity behind it
  // decides what a tap does, not the component.
  onFish->New(fish.Get());
  const Handle<GamePlay::InputMonoComponent> onBottle =
      world.driftBottleEntity->go.gameObject->GetComponent<GamePlay::InputMonoComponent>();

  GamePlayWorld::Instance = nullptr;
  onBottle->OnClick({});
  GamePlayWorld::Instance = &world;
  onFish->OnClick({});
  EXPECT_THAT(game.Screens(), testing::Not(testing::Contains("BottleRewardUI")));
  onBottle->OnClick({});
  EXPECT_THAT(game.Screens(), testing::Contains("BottleRewardUI"));
}

TEST_F(Game, AFishThatTheMoveSystemMovesLeavesTheWorldWhenItArrives) {
  GamePlayWorld& world = *GamePlayWorld::Instance;
  const Handle<GamePlay::FishEntity> fish = SwimmingFish().front();
  const Handle<GamePlay::MoveActionComponent> move = fish->moveAction;
  move->startPos = fish->go.rootGo->LocalPosition() + Vec3(1, 0, 0);
  move->endPos = fish->go.rootGo->LocalPosition();
  // One unit at speed 2 takes half a second, so the fish is still on its way after one step and
  // has arrived after the full second.
  move->speed = 2;
  world.moveSystem->MoveAction(fish->moveAction);
  game.Step();
  EXPECT_EQ(world.moveActionComponents.size(), 1u);
  EXPECT_TRUE(fish);

  game.Wait(1);
  EXPECT_FALSE(fish);
  EXPECT_FALSE(move);
  EXPECT_TRUE(world.moveActionComponents.empty());
}

TEST_F(Game, TheSpareContactCheckFindsAFishOnlyWhileTheFishermanIsFishing) {
  GamePlayWorld& world = *GamePlayWorld::Instance;
  const Handle<GamePlay::FishEntity> fish = SwimmingFish().front();
  const auto touch = [&](SceneObject& other) {
    return world.collisionSystem->FishhookActionTriggerEnter(other, world.fishhookEntity);
  };
  EXPECT_FALSE(touch(*fish->go.gameObject)) << "the game never sets the fisherman's action";
  // The check depends on this action, so the same fish that gave nothing above is now found. The
  // bottle has no fish behind it and still gives nothing.
  world.fishermanEntity->fishingAction.actionType = GamePlay::FishingActionType::Fishing;
  EXPECT_EQ(touch(*fish->go.gameObject), fish->mono);
  EXPECT_FALSE(touch(*world.driftBottleEntity->go.gameObject));
}

TEST_F(Game, UpgradeBurstsCentreOnTheirButtonsAndComeBackToTheirPools) {
  Play({"set coin 100000000"});
  // Handles, since a holder made anew could take the address of one that was disposed.
  const auto burst = [this](const std::string& path) -> std::pair<Handle<Gui::Graph>, Handle<SceneObject>> {
    Play({"tap " + path});
    const Handle<Gui::Component> button = game.Find(path).As<Gui::Component>();
    const Handle<Gui::Graph> holder = button->GetChildAt(button->ChildCount() - 1).As<Gui::Graph>();
    if (!holder || !holder->Content()) {
      ADD_FAILURE() << path << " shows no burst";
      return {};
    }
    EXPECT_EQ(holder->LocalToRoot(holder->Size() / 2.0f), button->LocalToRoot(button->Size() / 2.0f)) << path;
    return {holder, holder->Content()};
  };
  const auto first = burst("MainUI/btn_length");
  const auto second = burst("MainUI/btn_strength");
  EXPECT_NE(first.second, second.second) << "two at once are two effects";
  // Long enough for both bursts to end and go back to their pools; the third must then come with a
  // holder and effect that were paired before.
  game.Wait(5);
  const auto third = burst("MainUI/btn_earnings");
  EXPECT_THAT((std::vector{first, second}), testing::Contains(third)) << "once warm, a burst loads nothing";
}

TEST_F(Game, TheBottleStaysShutFromTheTapUntilTheHookIsBackOrTheGameRestarts) {
  const std::string tapBottle = "tap-at 100 935";
  Prefs().SetHasDriftBottle(true);
  GamePlayWorld::Instance->driftBottleSystem->InitDriftBottle();
  Play({"tap MainUI/com_tap", tapBottle, "wait 1.5", tapBottle, "expect-hidden BottleRewardUI"});
  Play({"reel", "collect", "wait 1", tapBottle, "await BottleRewardUI 1", "wait 1"});
  // The second cast is left unfinished, so the restart alone has to open the bottle for taps
  // again.
  Play({"tap BottleRewardUI/btn_closeWhite", "wait 1", "tap MainUI/com_tap", "wait 4"});
  Play({"restart", "await MainUI", "wait 1", tapBottle, "await BottleRewardUI 1"});
}

TEST_F(Game, ARestartInMidFlightFinishesWhatTheRewardBegan) {
  const auto collectAndRestart = [this](const std::string& screen) {
    Play({"set coin 0", "wait 1", "tap " + screen + "/btn_collect"});
    // Still 0 right after the tap, which proves that the coins are in flight and the restart cuts
    // them short.
    EXPECT_EQ(Prefs().Coin(), 0);
    Play({"restart", "await MainUI", "wait 1"});
  };

  Play({"chance gold-hook 0", "set hasDriftBottle true"});
  SendGame(GamePlayMsg::GetAwardBox);
  collectAndRestart("BottleRewardUI");
  EXPECT_EQ(Prefs().Coin(), LogicHelp::GetDevelopFishNum() * CommonVOStatic::drifting_bottle);
  EXPECT_FALSE(Prefs().HasDriftBottle());

  SendGame(GamePlayMsg::FishingEnd, std::vector{kSardine});
  collectAndRestart("FishResultUI");
  EXPECT_EQ(Prefs().Coin(), FishVOModel::Instance().GetVO(kSardine)->gold);

  // Two species are given but just the first is collected before the restart, so its award and its
  // entry in the list are all that may remain.
  SendUI(UICtrlMsg::UnlockFishUI_Open, std::vector{kSardine, kClownfish});
  collectAndRestart("UnlockFishUI");
  EXPECT_EQ(Prefs().Coin(), FishVOModel::Instance().GetVO(kSardine)->firstAward);
  EXPECT_EQ(Prefs().UnlockFishList(), std::vector{kSardine});
}

TEST_F(Game, EnergyRefillsWhateverTheServerClockSays) {
  // One refill of 5 every 600 seconds, up to 30. In the first case 1300 seconds have passed: two
  // refills raise 10 to 20 and move the stamp by 1200, leaving 100 seconds counted towards the
  // next.
  CommonVOStatic::energy_Time = 600;
  CommonVOStatic::energy_Value = 5;
  CommonVOStatic::energy_Max = 30;
  constexpr int kLatest = std::numeric_limits<int>::max();
  // The last case must stay last, because the check after the loop reads the wait it leaves
  // behind. There the stamp is ahead of the clock by more than an int holds, so energy stays at 10
  // and the text shows the largest int.
  const struct {
    const char* what;
    std::int64_t serverTime;
    int stamp;
    int energy;
    int leastStampAfter;
  } cases[] = {
      {"two refills, the stamp advances by them", 1'800'000'000, 1'800'000'000 - 1300, 20,
       1'800'000'000 - 100},
      {"a server time past what a stamp holds", std::int64_t{kLatest} + 1000, 1'000'000'000, 30, kLatest},
      {"a clock far behind the stamp", -1'000'000, kLatest, 10, kLatest},
  };
  Play({"server silent"});  // A heartbeat would set the server's clock right.
  for (const auto& [what, serverTime, stamp, energy, leastStampAfter] : cases) {
    SCOPED_TRACE(what);
    DateTimeMgr::Instance().SetServerCurrTimestamp(serverTime);
    Prefs().SetEnergy(10);
    Prefs().SetEnergy_RecoveryStamp(stamp);
    game.Wait(2);
    EXPECT_EQ(Prefs().Energy(), energy);
    EXPECT_GE(Prefs().Energy_RecoveryStamp(), leastStampAfter);
  }
  EXPECT_EQ(Gui::ShownText(game.Find("MainUI/text_time")), DateTimeMgr::GetIntervalMSTextEn(kLatest))
      << "the wait, as long as it can be told";
}

TEST_F(Game, TheRedeemButtonFollowsTheGiftSwitchOfEachInfoMessageAndEachRelogin) {
  for (const bool gifts : {false, true}) {
    const std::string info = R"({"type": "S2C_info", "err": "", "data": {"basic": {"gifts_switch": )";
    WSNetMgr::Existing()->Receive(info + (gifts ? "true" : "false") + "}}}", false);
    game.Step();
    EXPECT_EQ(game.Find("MainUI/btn_redeem")->IsOnScreen(), gifts);
  }
  // A relogin stores the reply's record as it stands and announces the merged info, with no info message.
  for (const bool gifts : {false, true}) {
    // The first loop ended with the button shown, so starting from false gives both rounds a
    // change to follow.
    ModuleMgr::Instance().GetModel<InfoModel>()->infoData.basic->gifts_switch = gifts;
    SendCtrl(CtrlMsg::Info_Updated);
    game.Step();
    EXPECT_EQ(game.Find("MainUI/btn_redeem")->IsOnScreen(), gifts) << "after a relogin";
  }
}

// Screens whose components lack parts: the tips line with no text or no rise, and a marquee with nothing.
struct TextlessTips : TipsUI {};
struct RiselessTips : TipsUI {
  void OnBind() override { text_content = ui->com_tipContent->text_content; }
};
struct BareBroadcast : BroadcastUI {};

template <class Shown>
struct HeldScreenCtrl : ScreenCtrl<Shown> {
  bool IsHeld() const { return static_cast<bool>(this->ui); }
};

template <class Shown>
bool StaysOpen(Playtest::Session& game) {
  const Handle<HeldScreenCtrl<Shown>> ctrl = ModuleMgr::Instance().Add<HeldScreenCtrl<Shown>>();
  ctrl->OpenUI(std::string("Hello"));
  game.Wait(0.5);
  return ctrl->IsHeld();
}

// A screen that waited for the end of a transition it does not have would stay open for good, so
// all three must have let go within the half second that StaysOpen waits.
TEST_F(Game, AScreenThatLacksItsTransitionClosesAtOnce) {
  EXPECT_FALSE(StaysOpen<TextlessTips>(game));
  EXPECT_FALSE(StaysOpen<RiselessTips>(game));
  EXPECT_FALSE(StaysOpen<BareBroadcast>(game));
}

TEST_F(Game, EveryNamedSoundHasItsClip) {
  const Handle<AudioSource> channel = AudioMgr::Instance().NewAudioSource();
  for (const E_AudioName name :
       {E_AudioName::dakaiditu, E_AudioName::jiesuan, E_AudioName::jiesuoxinchangjing,
        E_AudioName::shouhuiyuxian, E_AudioName::yangchengshengji}) {
    SCOPED_TRACE(ToString(name));
    AudioMgr::Instance().PlayOnceEffect(channel, ToString(name));
    EXPECT_TRUE(channel->IsPlaying());
    // Stopped before the next name, or a clip still playing from this one would hide a missing
    // clip.
    AudioMgr::Instance().StopOnceEffect(channel);
  }
}

TEST_F(Game, TheSettingsOutlastARestart) {
  const auto switches = [] { return std::pair(AudioMgr::Instance().IsOpenEffect(), Global().Vibration()); };
  EXPECT_EQ(switches(), std::pair(true, true));
  Play({"tap MainUI/btn_setting", "tap SettingUI/btn_sounds", "tap SettingUI/btn_vibration",
        "tap SettingUI/btn_phone", "wait 1"});
  EXPECT_FALSE(game.Find("SettingUI/btn_phone")->IsEnabled()) << "the screen follows the binding at once";
  Play({"restart", "await MainUI", "wait 1", "tap MainUI/btn_setting"});
  EXPECT_EQ(switches(), std::pair(false, false));
  EXPECT_FALSE(game.Find("SettingUI/btn_phone")->IsEnabled());
  // One switch is turned back after the restart, which shows that the restored values can still be
  // changed and that sound and vibration do not move together.
  Play({"tap SettingUI/btn_sounds"});
  EXPECT_EQ(switches(), std::pair(true, false));
}

}  // namespace
}  // namespace ProjectApp
