/*
 * Fills the one `ModuleMgr` with the models, the controllers and the screen controllers, each
 * named by its type in one of three flat lists. Other code then finds a module by type, as
 * `PreferencesDataReadyCtrl` does with `GetModel<LoginModel>()`, so a class left out of the lists
 * is not there to be found. `Add` builds the class and needs its full definition, which is why a
 * new module takes both an include above and a line in a list. No class stands in two lists or
 * twice in one.
 */
#include "app/shell/module_mgr_register.h"

#include "app/features/activity/activity_ui.h"
#include "app/features/broadcast/broadcast_model.h"
#include "app/features/broadcast/broadcast_ui.h"
#include "app/features/check_in/check_in_global.h"
#include "app/features/check_in/check_in_ui.h"
#include "app/features/invite/invite_ui.h"
#include "app/features/invite/referral_code_ui.h"
#include "app/features/paypal_trial/paypal_trial_friends_ui.h"
#include "app/features/paypal_trial/paypal_trial_model.h"
#include "app/features/paypal_trial/paypal_trial_ui.h"
#include "app/features/raffle/raffle_ctrl.h"
#include "app/features/raffle/raffle_model.h"
#include "app/features/raffle/raffle_popups.h"
#include "app/features/raffle/raffle_ui.h"
#include "app/features/rate_us/rate_us_ui.h"
#include "app/features/redeem/gift_wallet_ui.h"
#include "app/features/redeem/redeem_ctrl.h"
#include "app/features/redeem/redeem_login_ui.h"
#include "app/features/redeem/redeem_models.h"
#include "app/features/redeem/redeem_ui.h"
#include "app/features/tasks/task_achievement_ctrl.h"
#include "app/features/tasks/task_achievement_ui.h"
#include "app/features/wake_up/wake_up_ui.h"
#include "app/game/bottle/bottle_reward_ui.h"
#include "app/game/fish_chart/fish_display_ui.h"
#include "app/game/gp_card/gp_card_congratulation_ui.h"
#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/game/main/gold_profit_ui.h"
#include "app/game/main/logic_help.h"
#include "app/game/main/main_ui.h"
#include "app/game/map/map_ui.h"
#include "app/game/pull/pull_ui.h"
#include "app/game/result/fish_result_ui.h"
#include "app/game/result/unlock_fish_ui.h"
#include "app/game/reward_animation/reward_transition_ui.h"
#include "app/game/setting/setting_ui.h"
#include "app/game/tips/tips_ui.h"
#include "app/game/top_bar/basic_info_ui.h"
#include "app/shell/channel/channel_ctrls.h"
#include "app/shell/common/common_init_ctrl.h"
#include "app/shell/preferences/preferences_data_ready_ctrl.h"
#include "app/shell/session/heart_beat_ctrl.h"
#include "app/shell/session/in_app_ctrl.h"
#include "app/shell/session/info_ctrl.h"
#include "app/shell/session/login_ctrl.h"
#include "app/shell/windows/loading_ui.h"
#include "app/shell/windows/reconnect_ui.h"
#include "app/shell/windows/small_windows.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

// Models hold the data that controllers look up by type. The first nine belong to the game's own
// screens and stand in the same order as their controllers in `AutoRegisterUICtrl`, which makes a
// missing partner easy to spot.
void ModuleMgrRegister::AutoRegisterModel() {
  ModuleMgr& modules = ModuleMgr::Instance();
  modules.Add<BottleRewardModel>();
  modules.Add<FishDisplayModel>();
  modules.Add<FishResultModel>();
  modules.Add<GoldProfitModel>();
  modules.Add<MainModel>();
  modules.Add<MapModel>();
  modules.Add<PullModel>();
  modules.Add<SettingModel>();
  modules.Add<UnlockFishModel>();
  modules.Add<InfoModel>();
  // `PreferencesDataReadyCtrl` dereferences this model and its `loginData` with no check when
  // `Preferences_Inited` arrives, so the model must be built before that message can be sent.
  modules.Add<LoginModel>();
  modules.Add<ActivityModel>();
  modules.Add<BroadcastModel>();
  modules.Add<CheckInModel>();
  modules.Add<GPCardCongratulationModel>();
  modules.Add<GPCardExchangeModel>();
  modules.Add<PayPalTrialModel>();
  modules.Add<PayPalTrialFriendsModel>();
  modules.Add<RaffleModel>();
  modules.Add<GiftCardModel>();
  modules.Add<PayPalCardModel>();
  modules.Add<TaskAchievementConfigModel>();
}

// Position matters when two of these classes listen to one message. `LoginCtrl` stands before
// `PreferencesDataReadyCtrl`, for example, so for a message that both had subscribed to while
// being built, `LoginCtrl` would be called first. Check the shared messages before moving a line.
void ModuleMgrRegister::AutoRegisterCtrl() {
  ModuleMgr& modules = ModuleMgr::Instance();
  modules.Add<HeartBeatCtrl>();
  modules.Add<InAppCtrl>();
  modules.Add<InfoCtrl>();
  modules.Add<LoginCtrl>();
  modules.Add<StatisticCtrl>();
  modules.Add<ChannelMsg_CommonCtrl>();
  modules.Add<CommonInitCtrl>();
  // It subscribes to `Preferences_Inited` and `Game_Start`. The three controllers below are built
  // later, so a listener that one of them adds for `Preferences_Inited` while being built runs
  // after the new-day check and sees the updated date and counters.
  modules.Add<PreferencesDataReadyCtrl>();
  modules.Add<RaffleCtrl>();
  modules.Add<RedeemCtrl>();
  modules.Add<TaskAchievementCtrl>();
}

// A screen whose controller is missing here has nobody to answer its open and close messages. Not
// every entry has a model of the same name: `TipsUICtrl` and `BasicInfoUICtrl`, for instance, have
// none in `AutoRegisterModel`.
void ModuleMgrRegister::AutoRegisterUICtrl() {
  ModuleMgr& modules = ModuleMgr::Instance();
  modules.Add<BottleRewardUICtrl>();
  modules.Add<FishDisplayUICtrl>();
  modules.Add<FishResultUICtrl>();
  modules.Add<GoldProfitUICtrl>();
  modules.Add<MainUICtrl>();
  modules.Add<MapUICtrl>();
  modules.Add<PullUICtrl>();
  modules.Add<SettingUICtrl>();
  modules.Add<UnlockFishUICtrl>();
  modules.Add<ActivityUICtrl>();
  modules.Add<BasicInfoUICtrl>();
  modules.Add<BroadcastUICtrl>();
  modules.Add<CheckInUICtrl>();
  modules.Add<CommonCongratulationUICtrl>();
  modules.Add<GameLoadingUICtrl>();
  // Distinct from `RedeemLoginUICtrl` further down; both are needed, each being its own class with
  // its own subscriptions.
  modules.Add<LoginUICtrl>();
  modules.Add<ReconnectUICtrl>();
  modules.Add<UpdataUICtrl>();
  modules.Add<WaterMaskUICtrl>();
  modules.Add<GPCardCongratulationUICtrl>();
  modules.Add<GPCardExchangeUICtrl>();
  modules.Add<InviteUICtrl>();
  modules.Add<ReferralCodeUICtrl>();
  modules.Add<LoadingUICtrl>();
  modules.Add<PayPalTrialUICtrl>();
  modules.Add<PayPalTrialFriendsUICtrl>();
  modules.Add<LotteryRankUICtrl>();
  modules.Add<RaffleRewardPopUICtrl>();
  modules.Add<RaffleRulesUICtrl>();
  modules.Add<RaffleUICtrl>();
  modules.Add<TicketBannerUICtrl>();
  modules.Add<FeedBackUICtrl>();
  modules.Add<FullRateUICtrl>();
  modules.Add<RateUsUICtrl>();
  modules.Add<GiftWalletUICtrl>();
  modules.Add<RedeemLoginUICtrl>();
  modules.Add<RedeemUICtrl>();
  modules.Add<RewardTransitionUICtrl>();
  modules.Add<TaskAchievenmentUICtrl>();
  modules.Add<TipsUICtrl>();
  modules.Add<WakeUpRuleUICtrl>();
  modules.Add<WakeUpUICtrl>();
}

}  // namespace ProjectApp
