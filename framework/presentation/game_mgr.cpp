/*
 * Logs each request and hands it on at once: entering the main scene goes to `SceneMgr`,
 * restarting and quitting go to `App`.
 */
#include "framework/presentation/game_mgr.h"

#include "framework/presentation/scene_mgr.h"
#include "framework/util/log_util.h"

namespace Keltrin {

void GameMgr::InitialMain() {
  LogUtil::Log("[GameMgr]InitialMain");
  SceneMgr::Instance().InitialMain();
}

void GameMgr::EnterMain() {
  LogUtil::Log("[GameMgr]EnterMain");
  SceneMgr::Instance().SwitchScene(SceneMgr::DefaultMainSceneIdx);
}

void GameMgr::RestartGame() {
  LogUtil::Log("[GameMgr]RestartGame");
  App::Restart();
}

void GameMgr::QuitGame() {
  LogUtil::Log("[GameMgr]QuitGame");
  App::Quit();
}

}  // namespace Keltrin
