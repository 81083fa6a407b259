/*
 * Starts the whole game and checks what its startup leaves behind: the order of the registered
 * managers, modules, tables, messages and component classes, the steps of the loading pipeline,
 * the windows that stay shut, and the drawing size and frame rate. The tests read the game's
 * global registries or listen on its dispatchers. Several repeat their checks after `Restart`,
 * which starts the game again within the same session, so state that is lost or registered twice
 * shows up.
 */
#include <algorithm>
#include <sstream>

#include "app/shell/startup/project_application.h"
#include "framework/core/global_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/screen_const.h"
#include "framework/resources/config_mgr.h"
#include "platform/device/display.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/package.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/recorder.h"

namespace ProjectApp {
namespace {

using testing::ElementsAreArray;
using StartUp = ShellTest;

// Splits at any run of whitespace, so the space that ends a list adds no empty entry. The space at
// the end of each joined literal is needed: without it the last name of one line and the first of
// the next become one word.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

// Listeners of one message are called in this order, and tables are read in theirs, so moving an entry
// changes the game.
TEST_F(StartUp, ManagersAndModulesAreRegisteredInTheirOrderAlsoAfterARestart) {
  // The comparison is exact in content, order and length, so a new manager needs an entry here at
  // the position where it registers.
  const auto managers = Words(
      "AssistDebugMgr AssetBundleMgr CameraMgr ConfigMgr DateTimeMgr DispatcherMgr GameMgr GraphicsMgr "
      "LoadPipelineMgr LogMgr ModuleMgr ResMgr SceneMgr VersionMgr WSNetMgr AudioMgr CoroutineMgr HttpMgr "
      "SceneSwitchMgr ScreenshotMgr TickUpdateMgr TimerMgr UIMgr VersionUpdateMgr WorldSpaceMgr "
      "ChannelMgr PreferencesMgr GamePlayMgr ");
  // Models come first, then controllers, then screen controllers. The group comments only divide
  // the list for the reader; the test compares one flat sequence.
  const auto modules = Words(
      // Models.
      "BottleRewardModel FishDisplayModel FishResultModel GoldProfitModel MainModel MapModel PullModel "
      "SettingModel UnlockFishModel InfoModel LoginModel ActivityModel BroadcastModel CheckInModel "
      "GPCardCongratulationModel GPCardExchangeModel PayPalTrialModel PayPalTrialFriendsModel RaffleModel "
      "GiftCardModel PayPalCardModel TaskAchievementConfigModel "
      // Controllers.
      "HeartBeatCtrl InAppCtrl InfoCtrl LoginCtrl StatisticCtrl ChannelMsg_CommonCtrl CommonInitCtrl "
      "PreferencesDataReadyCtrl RaffleCtrl RedeemCtrl TaskAchievementCtrl "
      // Screen controllers.
      "BottleRewardUICtrl FishDisplayUICtrl FishResultUICtrl GoldProfitUICtrl MainUICtrl MapUICtrl "
      "PullUICtrl SettingUICtrl UnlockFishUICtrl ActivityUICtrl BasicInfoUICtrl BroadcastUICtrl "
      "CheckInUICtrl CommonCongratulationUICtrl GameLoadingUICtrl LoginUICtrl ReconnectUICtrl "
      "UpdataUICtrl WaterMaskUICtrl GPCardCongratulationUICtrl GPCardExchangeUICtrl InviteUICtrl "
      "ReferralCodeUICtrl LoadingUICtrl PayPalTrialUICtrl PayPalTrialFriendsUICtrl LotteryRankUICtrl "
      "RaffleRewardPopUICtrl RaffleRulesUICtrl RaffleUICtrl TicketBannerUICtrl FeedBackUICtrl "
      "FullRateUICtrl RateUsUICtrl GiftWalletUICtrl RedeemLoginUICtrl RedeemUICtrl RewardTransitionUICtrl "
      "TaskAchievenmentUICtrl TipsUICtrl WakeUpRuleUICtrl WakeUpUICtrl ");
  const auto tables = Words(
      "AppCommon CheckIn CoinDepth Common Depth Drift Fish GiftCard GPCard Language Mission PropertyConsume "
      "Property Redeem RewardBox rewardsMax ShareConfig Task ");
  // Runs once after the start and once after the restart against the same lists. Entries left over
  // from the first run would make the second comparison fail by length.
  const auto expectOrder = [&] {
    EXPECT_THAT(GlobalMgr::Instance().MgrNames(), ElementsAreArray(managers));
    EXPECT_THAT(ModuleMgr::Instance().ModuleNames(), ElementsAreArray(modules));
    EXPECT_THAT(ConfigMgr::Instance().ConfigNames(), ElementsAreArray(tables));
  };
  Start();
  expectOrder();
  Restart();
  expectOrder();
}

// The messages and the component classes are registered in these orders, also again after a restart.
TEST_F(StartUp, MessagesAndBindersAreRegisteredInTheirOrder) {
  // The two message lists are not mirror images. Four sent types have no answer of the same name
  // (`preferences`, `adwords`, `ad_event`, `clear_push`), and two received ones have no request
  // (`unlogined`, `except`): 31 - 4 + 2 = 29.
  const auto sent = Words(
      "C2S_reg_login C2S_heartbeat C2S_preferences C2S_adwords C2S_ad_event C2S_push C2S_set_personal "
      "C2S_update_usd C2S_update_credit C2S_invited C2S_info C2S_invite_wakeup "
      "C2S_invite_wakeup_collect C2S_daily_check_in C2S_gift_list C2S_credit2USD C2S_redeem "
      "C2S_redeem_cash C2S_broadcast C2S_ranking_v2 C2S_common_raffle_history "
      "C2S_common_raffle_pool_buy_ticket C2S_common_raffle_pool_free_ticket "
      "C2S_get_common_raffle_reward C2S_common_raffle_extra_info C2S_clear_push C2S_verify_token "
      "C2S_get_preference C2S_paypaltrial_reduce_time C2S_friends_info C2S_consume_IAP_item ");
  const auto received = Words(
      "S2C_reg_login S2C_unlogined S2C_heartbeat S2C_push S2C_set_personal S2C_update_usd "
      "S2C_update_credit S2C_except S2C_invited S2C_info S2C_invite_wakeup S2C_invite_wakeup_collect "
      "S2C_daily_check_in S2C_gift_list S2C_credit2USD S2C_redeem S2C_redeem_cash S2C_broadcast "
      "S2C_ranking_v2 S2C_common_raffle_history S2C_common_raffle_pool_buy_ticket "
      "S2C_common_raffle_pool_free_ticket S2C_get_common_raffle_reward S2C_common_raffle_extra_info "
      "S2C_verify_token S2C_get_preference S2C_paypaltrial_reduce_time S2C_friends_info "
      "S2C_consume_IAP_item ");
  const auto packages = Words(
      "C501_invite C502_wakeUp C503_redeem C504_raffle C505_tips C506_rewardAni CS601_taskAchievements "
      "CS602_rateUs CS603_gameWindows CS604_checkIn CS605_congratulation CS606_sprintActivity "
      "CS607_broadcast CS608_loading CS609_basicInfo CS610_paypalTrial CS611_googleplayCard G001_playing "
      "G002_pull G003_map G004_setting G006_result G007_profit G008_reward G009_fish");
  // These counts check the lists above before the game is launched. A lost space between two
  // literals would give 30 words instead of 31 and stop the test here.
  ASSERT_EQ(sent.size(), 31u);
  ASSERT_EQ(received.size(), 29u);
  ASSERT_EQ(packages.size(), 25u);
  Start();
  Restart();
  EXPECT_THAT(WSNetMgr::Instance().C2SProtoTypeNames(), ElementsAreArray(sent));
  EXPECT_THAT(WSNetMgr::Instance().S2CProtoTypeNames(), ElementsAreArray(received));

  // Each binder registers the classes of one package, so the packages of the URLs follow the binders.
  std::vector<std::pair<std::string, std::string>> idToName;
  // Registered URLs carry a package's id and not its name, so each package is added here to learn
  // its id.
  for (const std::string& name : packages) idToName.emplace_back(Gui::Package::Add("UI/" + name).Id(), name);
  std::vector<std::string> bound;
  for (const std::string& url : Gui::ObjectFactory::RegisteredUrls()) {
    const auto owner = std::ranges::find_if(
        idToName, [&](const auto& package) { return url.starts_with("ui://" + package.first); });
    // A URL of no listed package stays as it is, so the failed comparison shows it.
    const std::string name = owner != idToName.end() ? owner->second : url;
    // Only neighbouring repeats are merged: classes from packages A A B give A B, while A B A
    // stays as it is and fails, so each package's classes must be registered in one block.
    if (bound.empty() || bound.back() != name) bound.push_back(name);
  }
  EXPECT_THAT(bound, ElementsAreArray(packages));
}

// The shipped switches leave these windows out: their controllers hear nothing.
TEST_F(StartUp, WindowsWhoseSwitchIsOffNeverOpen) {
  Start();
  for (const MsgId open : {UICtrlMsg::C_OpenCheckInUI, UICtrlMsg::C_OpenTaskAchievementUI,
                           UICtrlMsg::PayPalTrialUI_Open, UICtrlMsg::SettingUI_Open})
    SendUI(open);
  // The checks that a window is absent mean something only after the game has had time to open it.
  game->Wait(1);
  // The settings window is the counterpart: it proves that messages sent this way do open windows.
  // Without it the three checks below would also pass if no message arrived.
  EXPECT_TRUE(game->IsOpen("SettingUI"));
  for (const char* screen : {"CheckInUI", "TaskAchievenmentUI", "PayPalTrialUI"})
    EXPECT_FALSE(game->IsOpen(screen)) << screen;
}

TEST_F(StartUp, ThePipelineRunsOnceAndInOrder) {
  // `Start` would return only at the main screen, with the pipeline already over. Stopping at the
  // loading screen lets the listeners join before the first step is announced.
  Launch();
  Await("LoadingUI");
  Testing::Recorder heard;
  AppDispatcher::Instance().AddListener(AppMsg::UI_SetLoadingUIInfo, {&heard, [&](const Payload& step) {
                                                                        heard.Note(step.As<std::string>());
                                                                      }});
  // Step name and percentage arrive as separate messages, noted in one recorder, so the expected
  // text also fixes how they alternate, as in `AssetsInit 20`.
  AppDispatcher::Instance().AddListener(
      AppMsg::UI_SetLoadingUIProgress,
      {&heard, [&](const Payload& percent) { heard.Note(std::to_string(percent.As<int>())); }});
  CtrlDispatcher::Instance().AddListener(CtrlMsg::Game_StartBefore, {&heard, [&] { heard.Note("before"); }});
  CtrlDispatcher::Instance().AddListener(CtrlMsg::Game_Start, {&heard, [&] { heard.Note("start"); }});
  Await("MainUI");
  // Losing the link after startup makes the game log in again. That second login must add nothing
  // to the record, neither a pipeline step nor another `before` or `start`.
  game->DropConnections();
  game->Wait(3);
  // Confirms that the game is logged in again, so the unchanged record below really covers a
  // reconnect.
  EXPECT_EQ(LinkState(), WSNetState::LoginSuccess);
  EXPECT_EQ(heard.calls,
            "AssetsInit 20 PermanentAssetsInit 25 ConnectLogin 30 PreferencesInit 60 ConfigInit 70 "
            "PreloadStart 80 ShowScene 100 before start");
}

TEST_F(StartUp, AHugeScreenIsDrawnSmallerAndTheFrameRateModeIsKept) {
  // The size must be set before `Start`, because `Launch` builds the session from `options`.
  options.width = 1440;
  options.height = 2560;
  Start();
  // Both sides are scaled by 0.85: 1440 gives 1224 and 2560 gives 2176.
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "1224x2176");
  EXPECT_EQ(Display::Settings().targetFrameRate, 60);
  EXPECT_FLOAT_EQ(AppConst::FrameRateTimestep, 1.0f / 60);

  ProjectApplication::Instance()->SetIsHFRMode(false);
  Restart();
  EXPECT_EQ(Display::Settings().targetFrameRate, 30);
  EXPECT_FLOAT_EQ(AppConst::FrameRateTimestep, 1.0f / 30);
  // The reduction must start from the device's size again. Applied to the already reduced size, it
  // would give a width of about 1040.
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "1224x2176");
}

TEST_F(StartUp, SwitchingTheHighDefinitionModeBackOnRestoresTheDevicesSize) {
  Start();
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "720x1280");
  ProjectApplication::Instance()->SetIsHDMode(false);
  // The same factor of 0.85 applies here: 720 becomes 612 and 1280 becomes 1088.
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "612x1088");
  ProjectApplication::Instance()->SetIsHDMode(true);
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "720x1280");
}

}  // namespace
}  // namespace ProjectApp
