/*
 * Answers questions about the player's progress by looking up stored levels and finds in the
 * config tables, and wraps the shared services for tweens, sprites, ads and rewards. The level
 * lookups read the preferences afresh on a call, so an upgrade counts at once.
 */
#include "app/game/main/logic_help.h"

#include "app/game/audio_name.h"
#include "app/game/gp_card/gp_card_congratulation_ui.h"
#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/game/world/entity_system.h"
#include "app/game/world/fishhook_behaviour.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/unit_convert_util.h"
#include "platform/core/random.h"

namespace ProjectApp {

int MainModel::MaxNum() const { return LogicHelp::GetDevelopFishNum(); }

MainModel& LogicHelp::Model() { return *ModuleMgr::Instance().GetModel<MainModel>(); }

std::string LogicHelp::GetTwoPointCurrencyStr(double amount) {
  return UnitConvertUtil::ConvertFloatUnitStr(amount, 2);
}

double LogicHelp::GetMaxFishCost() {
  const std::vector<int>& found = Prefs().UnlockFishList();
  // The best species is the one with the highest id, not the highest price. Idle profit is
  // multiplied by this value, so the 1 lets it grow before the first find.
  return found.empty() ? 1 : FishVOModel::Instance().GetVO(std::ranges::max(found))->gold;
}

int LogicHelp::GetDevelopFishNum() {
  // The row is dereferenced at once, so the stored level must have one in the table; the two
  // lookups below need the same.
  return PropertyVOModel::Instance().GetVO(Prefs().Lv_strength())->fishingNumber;
}
int LogicHelp::GetDevelopLength() {
  return PropertyVOModel::Instance().GetVO(Prefs().Lv_Length())->fishingLength;
}
double LogicHelp::GetProfitRatio() {
  // A bonus on top of the full amount: an `offlineRevenue` of 0.2 gives a ratio of 1.2.
  return PropertyVOModel::Instance().GetVO(Prefs().Lv_Earning())->offlineRevenue + 1;
}
bool LogicHelp::GetResultByChance(float chance) { return Random::Value() <= chance; }

Tween LogicHelp::DelayCall(const Trackable* owner, float seconds, Action callback) {
  return Tweens::DelayedCall(owner, seconds, std::move(callback));
}

Tween LogicHelp::LoopDelayCall(const Trackable* owner, float seconds, Action callback, int times) {
  return DelayCall(owner, seconds, std::move(callback)).SetLoops(times);
}

std::shared_ptr<const Sprite> LogicHelp::GetNTexture(const std::string& path) {
  return ResMgr::Instance().SyncLoadSprite(path);
}

std::string LogicHelp::GetFishIconById(int id) {
  const FishVO& fish = *FishVOModel::Instance().GetVO(id);
  // A box fish takes the empty path, so it ends in the error line below just as a type without an
  // asset path does.
  std::string path = fish.fishType == GamePlay::FishType::Box
                         ? ""
                         : GamePlay::EntitySystem::GetFishAssetPath(fish.fishType, fish.resourcesId);
  if (path.empty()) LogUtil::LogErrorFormat("FishType is erro:{0}", fish.fishType);
  return path;
}

Vec3 LogicHelp::GetHookPos() {
  return GamePlay::GamePlayWorld::Instance->fishhookEntity->fishhookMBehaviour->fishRoot->Position();
}

void LogicHelp::WatchVideo(Delegate<bool> callback) {
  ChannelMgr::Instance().ShowVideoAd(std::move(callback));
}

void LogicHelp::ShowCoinAnim(Action after, double amount) {
  AudioMgr::Instance().PlayOnceEffect(ToString(E_AudioName::shouhuiyuxian));
  Global().ShowRewardAni(RewardType::coin, Prefs().Coin(), Prefs().Coin() + amount, std::move(after));
}

bool LogicHelp::CanAddGpCard() {
  return ModuleMgr::Instance().GetModel<GPCardExchangeModel>()->CanAddGooglePlayCard();
}

void LogicHelp::ShowGpCongratulation(Action onfinish) {
  // The flag is left set here; the next tap on the main screen clears it. When the popup is opened
  // instead, `onfinish` travels in its data, to be run from there.
  if (!LogicConst::isBoxFish || !CommonUIConfig::GooglePlayCardUI || !CanAddGpCard()) return onfinish();
  SendUI(UICtrlMsg::GPCardCongratulationUI_Open, GPCardCongratulationInfo{std::move(onfinish)});
}

}  // namespace ProjectApp
