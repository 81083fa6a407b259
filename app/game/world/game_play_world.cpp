/*
 * Builds the fishing scene, applies its delayed lists each frame and takes it down again.
 * `NewGame` puts the world on a fresh object, and `InitGame` makes the systems, fills the scene
 * through them and announces the start. The systems reach one another through the world's fields,
 * so they must all exist before the first one is put to work. `OnDestroy` stops the world's own
 * subscriptions and then disposes of the systems.
 */
#include "app/game/world/game_play_world.h"

#include "app/game/main/logic_help.h"
#include "app/game/world/city_system.h"
#include "app/game/world/entity_system.h"
#include "app/game/world/fish_system.h"
#include "app/game/world/fishing_system.h"
#include "app/game/world/mini_game_fish_system.h"
#include "app/game/world/minor_systems.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/util/log_util.h"

namespace GamePlay {

void GamePlayWorld::NewGame() {
  AppObjConst::GamePlayGo = SceneObject::Create(AppObjConst::GamePlayGoName);
  AppObjConst::GamePlayGo->SetPosition(CameraMgr::Instance().mainCameraGo->Position());
  AppObjConst::GamePlayGo->AddComponent<GamePlayWorld>();
}

void GamePlayWorld::OnCreate() {
  Instance = this;
  InitGame();
  Listen(ModelDispatcher::Instance(), ModelMsg::Database_UpdateCredit,
         {this, &GamePlayWorld::OnAccCreditUpdate});
}

void GamePlayWorld::InitGame() {
  loader = Make<DynamicAssetLoader>();
  root = &Object();
  OnAccCreditUpdate();
  screenHalfSize = CameraMgr::GetCameraScreenHalfSize(CameraMgr::Instance().mainCamera);
  LogUtil::LogFormat("[GamePlay]ScreenHalfSize: {0}",
                     TextFormat::Format("({0}, {1})", screenHalfSize.x, screenHalfSize.y));

  entitySystem = Make<EntitySystem>(this);
  gameObjectSystem = Make<GameObjectSystem>(this);
  fishSystem = Make<FishSystem>(this);
  fishingSystem = Make<FishingSystem>(this);
  moveSystem = Make<MoveSystem>(this);
  inputSystem = Make<InputSystem>(this);
  collisionSystem = Make<CollisionSystem>(this);
  citySystem = Make<CitySystem>(this);
  miniGameSystem = Make<MiniGameFishSystem>(this);
  driftBottleSystem = Make<DriftBottleSystem>(this);

  fishSystem->GenerateFishsCache();
  fishSystem->GenerateFishs();
  citySystem->EnterCity();
  entitySystem->EnterScene();
  driftBottleSystem->InitDriftBottle();
  // From here on `OnUpdate` applies the delayed lists; until this is set it does nothing.
  isStartGame = true;
  SendGame(GamePlayMsg::GameStart);
}

void GamePlayWorld::OnAccCreditUpdate() {
  // A balance above the cap counts as full too. `InitGame` calls this once itself, since the
  // message tells only of later changes.
  isFullCreditGet = Prefs().Acc_credit() >= CommonVOStatic::diamondsMax;
}

void GamePlayWorld::OnUpdate() {
  if (isStartGame) ApplyDelayCommands();
}

void GamePlayWorld::UpdateGame() { ApplyDelayCommands(); }

// What was passed to `DelayAdd` or `DelayRemove` since the last call takes effect here, so a
// removed entry stays in its list until then.
void GamePlayWorld::ApplyDelayCommands() {
  fishEntitys.ApplyDelayCommand();
  awardBoxEntitys.ApplyDelayCommand();
  moveActionComponents.ApplyDelayCommand();
}

float GamePlayWorld::FishingLength() const { return LogicHelp::Model().length; }
int GamePlayWorld::FishingMaxNum() const { return LogicHelp::Model().MaxNum(); }

void GamePlayWorld::ClosGame() {
  // This is the world's own object. The lines after it can still use the loader because a
  // destroyed object's memory is kept until the end of the frame.
  root->Destroy();
  loader->Release();
  loader->Dispose();
  SendGame(GamePlayMsg::GameEnd);
}

void GamePlayWorld::OnDestroy() {
  isStartGame = false;
  StopListening();
  // A restart destroys "[GamePlay]" without closing the game. Left alone, the systems would keep listening
  // until the world's memory is freed at the end of the frame, and a cast or a change of place in between
  // would reach a system whose world has gone.
  DisposeSystems();
}

void GamePlayWorld::DisposeSystems() {
  // Each field is already null while its system's `Dispose` runs, and null fields are passed over,
  // so a second call does nothing. The systems go in the order in which they are listed.
  const auto dispose = [](auto&... systems) {
    ((systems ? std::exchange(systems, nullptr)->Dispose() : void()), ...);
  };
  dispose(entitySystem, gameObjectSystem, fishSystem, fishingSystem, moveSystem, inputSystem, collisionSystem,
          citySystem, miniGameSystem, driftBottleSystem);
}

}  // namespace GamePlay
