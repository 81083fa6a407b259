#include <sstream>

#include "app/shell/startup/project_application.h"
#include "framework/core/global_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/presentation/screen_const.h"
#include "framework/resources/config_mgr.h"
#include "platform/device/display.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/recorder.h"

namespace ProjectApp {
namespace {

using testing::ElementsAreArray;
using StartUp = ShellTest;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

// Listeners of one message are called in this order, and tables are read in theirs, so moving an entry
// changes the game.
TEST_F(StartUp, ManagersAndModulesAreRegisteredInTheirOrderAlsoAfterARestart) {
  const auto managers = Words(
      "AssistDebugMgr AssetBundleMgr CameraMgr ConfigMgr DateTimeMgr DispatcherMgr GameMgr GraphicsMgr "
      "LoadPipelineMgr LogMgr ModuleMgr ResMgr SceneMgr VersionMgr WSNetMgr AudioMgr CoroutineMgr HttpMgr "
      "SceneSwitchMgr ScreenshotMgr TickUpdateMgr TimerMgr UIMgr VersionUpdateMgr WorldSpaceMgr "
      "ChannelMgr PreferencesMgr GamePlayMgr ");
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

TEST_F(StartUp, ThePipelineRunsOnceAndInOrder) {
  Launch();
  Await("LoadingUI");
  Testing::Recorder heard;
  AppDispatcher::Instance().AddListener(
      AppMsg::UI_SetLoadingUIProgress,
      {&heard, [&](const Payload& percent) { heard.Note(std::to_string(percent.As<int>())); }});
  CtrlDispatcher::Instance().AddListener(CtrlMsg::Game_StartBefore, {&heard, [&] { heard.Note("before"); }});
  CtrlDispatcher::Instance().AddListener(CtrlMsg::Game_Start, {&heard, [&] { heard.Note("start"); }});
  Await("MainUI");
  game->DropConnections();
  game->Wait(3);
  EXPECT_EQ(LinkState(), WSNetState::LoginSuccess);
  EXPECT_EQ(heard.calls, "20 25 30 60 70 80 100 before start");
}

TEST_F(StartUp, AHugeScreenIsDrawnSmallerAndTheFrameRateModeIsKept) {
  options.width = 1440;
  options.height = 2560;
  Start();
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "1224x2176");
  EXPECT_EQ(Display::Settings().targetFrameRate, 60);

  ProjectApplication::Instance()->SetIsHFRMode(false);
  Restart();
  EXPECT_EQ(Display::Settings().targetFrameRate, 30);
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "1224x2176");
}

TEST_F(StartUp, SwitchingTheHighDefinitionModeBackOnRestoresTheDevicesSize) {
  Start();
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "720x1280");
  ProjectApplication::Instance()->SetIsHDMode(false);
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "612x1088");
  ProjectApplication::Instance()->SetIsHDMode(true);
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "720x1280");
}

}  // namespace
}  // namespace ProjectApp
