/*
 * Keeps scenes by index and changes between them in two halves. The first half runs at once:
 * SetScene leaves the current scene and enters the next. The second is a routine on SceneSwitchMgr
 * that calls the scene's SwitchSceneComplete in a later frame. When SetScene refuses, no routine
 * starts.
 */
#include "framework/presentation/scene_mgr.h"

#include "framework/core/yield_const.h"
#include "framework/presentation/ui_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"

namespace Keltrin {
namespace {

Routine RunInitialEntry(SceneSwitchMgr::LoadCallBack loadHandler, Payload param) {
  co_await YieldConst::WaitForNextFrame;
  loadHandler(param);
}

Routine RunSwitch(SceneSwitchMgr::LoadCallBack loadHandler, Payload param) {
  co_await YieldConst::WaitFor100ms;
  // The cache is emptied before the collection is awaited, so that what only the cache held can go
  // too; the scene completes last.
  ResMgr::Instance().UnloadNullReferenceAssets();
  ResMgr::Instance().ClearDynamicCache();
  co_await ResMgr::GCAssets(/*isSystemGC=*/true);
  loadHandler(param);
}

}  // namespace

void SceneMgr::AddScene(Owned<BaseScene> scene) {
  const int sceneIdx = Handle<BaseScene>(scene)->SceneIdx();
  m_scenes.try_emplace(sceneIdx, std::move(scene));
}

void SceneMgr::InitialMain(Payload param) {
  if (m_scenes.empty()) return;
  LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", DefaultMainSceneIdx);
  const Handle<BaseScene> scene = GetScene(DefaultMainSceneIdx);
  if (!SetScene(scene)) return;
  SceneSwitchMgr::Instance().SwitchInitialScene({scene, &BaseScene::SwitchSceneComplete}, std::move(param));
}

void SceneMgr::SwitchScene(int sceneIdx, Payload param) {
  LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", sceneIdx);
  const Handle<BaseScene> scene = GetScene(sceneIdx);
  if (!SetScene(scene)) return;
  // Stands after the check, so that a refused switch leaves the screens open.
  UIMgr::Instance().SwitchSceneCloseAllUI();
  SceneSwitchMgr::Instance().SwitchScene({scene, &BaseScene::SwitchSceneComplete}, std::move(param));
}

void SceneMgr::Dispose() {
  BaseMgr::Dispose();
  // The map is emptied before the first scene is disposed, so a lookup made during disposal finds
  // nothing, while the exchanged map lives until the loop ends.
  for (const auto& [sceneIdx, scene] : std::exchange(m_scenes, {})) scene->Dispose();
}

Handle<BaseScene> SceneMgr::GetScene(int sceneIdx) const {
  if (const auto entry = m_scenes.find(sceneIdx); entry != m_scenes.end()) return entry->second;
  LogUtil::LogErrorFormat("[SceneMgr]No Have This Scene: {0}", sceneIdx);
  return {};
}

bool SceneMgr::SetScene(Handle<BaseScene> scene) {
  if (!scene) {
    LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
    return false;
  }
  if (scene == m_currScene) {
    LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
    return false;
  }
  // The first entry has nothing to leave. The current scene is replaced before Enter runs, so code
  // called from there already gets the new one from GetCurrScene.
  if (m_currScene) m_currScene->Leave();
  m_currScene = scene;
  scene->Enter();
  return true;
}

void SceneSwitchMgr::SwitchInitialScene(LoadCallBack loadHandler, Payload param) {
  StartRoutine(RunInitialEntry(std::move(loadHandler), std::move(param)));
}

void SceneSwitchMgr::SwitchScene(LoadCallBack loadHandler, Payload param) {
  StartRoutine(RunSwitch(std::move(loadHandler), std::move(param)));
}

}  // namespace Keltrin
