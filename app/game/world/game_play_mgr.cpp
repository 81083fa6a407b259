/*
 * Lets object templates use the `rotate-effect` component and creates a world on each `Game_Start`
 * message, until `Dispose` ends the subscription along with the manager's other work.
 */
#include "app/game/world/game_play_mgr.h"

#include "app/game/world/game_play_world.h"
#include "app/game/world/scenery_effects.h"
#include "platform/assets/object_template.h"

namespace ProjectApp {

void GamePlayMgr::Init() {
  BaseMgr::Init();
  ObjectTemplate::RegisterComponent("rotate-effect", [](XmlNode, SceneObject& object) {
    object.AddComponent<GamePlay::RotateEffectMBehaviour>();
  });
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Game_Start, GamePlay::GamePlayWorld::NewGame);
}

void GamePlayMgr::Dispose() {
  BaseMgr::Dispose();
  StopListening();
}

}  // namespace ProjectApp
