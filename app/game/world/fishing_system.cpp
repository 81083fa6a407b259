/*
 * Turns screen and game messages into the steps of one cast. A tap result fixes the cast's
 * settings on the fisherman and starts a timer, and when that runs out the hook is sent down. The
 * start and end of a mini game are passed on to the hook. The message that the hook has closed
 * picks the fisherman's last animations and uses up the gold hook.
 */
#include "app/game/world/fishing_system.h"

#include "app/game/world/fishhook_behaviour.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/timer.h"
#include "framework/presentation/animation/spine_helper.h"
#include "framework/util/log_util.h"

namespace GamePlay {

void FishingSystem::Init() {
  GamePlayDispatcher& game = GamePlayDispatcher::Instance();
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::TapResult, {this, &FishingSystem::OnTapResult});
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::GetGoldHook, {this, &FishingSystem::OnGetGoldHook});
  Listen(game, GamePlayMsg::FishingMiniGameStart, {this, &FishingSystem::OnFishingMiniGameStart});
  Listen(game, GamePlayMsg::FishingMiniGameEnd, {this, &FishingSystem::OnFishingMiniGameEnd});
  Listen(game, GamePlayMsg::FishingClosedHook, {this, &FishingSystem::OnFishingClosedHook});
}

void FishingSystem::OnTapResult() {
  FishermanEntity& man = *world->fishermanEntity;
  isGetMiniGameFish = false;
  man.property.isGoldHook = Prefs().IsGoldHook();
  // The fraction is dropped: a length of 35.8 gives a depth of 35, and the hook's `BottomY` is
  // then 7.2 + 35 = 42.2.
  man.property.hookDepth = static_cast<int>(world->FishingLength());
  man.property.fishNumber = world->FishingMaxNum();
  SpineHelper::PlayAnim(man.go.spine, GetFisherAnim("play", man.property.isGoldHook));
  TimerUtil::GamePlaySimpleTimer()->AddTimer(man.property.rpoeDownTime, {this, &FishingSystem::DoFishhook});
  LogUtil::LogFormat("[FishingSystem]开始钓鱼 {0}", man.property.hookDepth);
}

void FishingSystem::DoFishhook() {
  world->fishermanEntity->fishCount.fishIds.clear();
  world->fishhookEntity->fishhookMBehaviour->StartDownFishing();
}

void FishingSystem::OnFishingMiniGameStart() {
  world->fishhookEntity->fishhookMBehaviour->StartMiniGameFish();
}

void FishingSystem::OnFishingMiniGameEnd(const Payload& isWon) {
  isGetMiniGameFish = isWon.As<bool>();
  world->fishhookEntity->fishhookMBehaviour->EndMiniGameFish(isGetMiniGameFish);
}

void FishingSystem::OnFishingClosedHook(const Payload& fishIds) {
  FishermanEntity& man = *world->fishermanEntity;
  // A reference, so the reset below also changes the name that the idle line builds.
  bool& isGoldHook = man.property.isGoldHook;
  SpineHelper::PlayAnim(man.go.spine, GetFisherAnim("end", isGoldHook));
  if (!fishIds.As<std::vector<int>>().empty())
    SpineHelper::AddPlayAnim(man.go.spine, GetFisherAnim("smile", isGoldHook));
  // This must stand between the smile and the idle. After a gold cast the queue is "end2",
  // "smile2", "idle1"; reset any earlier, the cast would end with the plain hook's animations.
  Prefs().SetIsGoldHook(isGoldHook = false);
  SpineHelper::AddLoopPlayAnim(man.go.spine, GetFisherAnim("idle", isGoldHook));
}

void FishingSystem::OnGetGoldHook() {
  // This lasts until the next tap, when `OnTapResult` reads the flag afresh from the preferences.
  world->fishermanEntity->property.isGoldHook = true;
  SpineHelper::LoopPlayAnim(world->fishermanEntity->go.spine, "idle2");
}

}  // namespace GamePlay
