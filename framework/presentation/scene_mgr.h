#pragma once

#include <map>

#include "framework/core/base_mgr.h"
#include "framework/presentation/base_scene.h"

namespace Keltrin {

/// Owns the logical scenes and switches between them.
class SceneMgr : public BaseMgr<SceneMgr> {
 public:
  static constexpr int DefaultMainSceneIdx = 0;

  /// The first scene registered under an index stays.
  void AddScene(Owned<BaseScene> scene);

  /// The first entry: enters the main scene and completes in the next frame, closing and unloading nothing.
  void InitialMain(Payload param = {});
  /// Leaves, enters, closes the screens that ask for it, and completes once unused assets are freed. An
  /// unknown index and the current scene are refused with an error line.
  void SwitchScene(int sceneIdx, Payload param = {});

  /// Null before the first entry.
  Handle<BaseScene> GetCurrScene() const { return m_currScene; }
  /// These two throw before the first entry.
  int GetCurrSceneIdx() const { return m_currScene->SceneIdx(); }
  Handle<AssetLoader> GetCurrLoader() const { return m_currScene->GetLoader(); }
  bool IsInThisScene(int sceneIdx) const { return m_currScene && GetCurrSceneIdx() == sceneIdx; }

  void Dispose() override;

 private:
  Handle<BaseScene> GetScene(int sceneIdx) const;
  bool SetScene(Handle<BaseScene> scene);

  std::map<int, Owned<BaseScene>> m_scenes;
  Handle<BaseScene> m_currScene;
};

/// Runs the part of a scene switch that spans frames.
class SceneSwitchMgr : public BaseMonoMgr<SceneSwitchMgr> {
 public:
  using LoadCallBack = Delegate<const Payload&>;

  /// Calls back in the next frame.
  void SwitchInitialScene(LoadCallBack loadHandler, Payload param);
  /// Waits a moment, empties the dynamic cache, frees unused assets and calls back.
  void SwitchScene(LoadCallBack loadHandler, Payload param);
};

}  // namespace Keltrin
