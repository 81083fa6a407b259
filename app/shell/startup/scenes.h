#pragma once

#include "app/prelude.h"
#include "framework/presentation/base_scene.h"
#include "framework/resources/asset_loader.h"

namespace ProjectApp {

/// What the game's scenes share: an index, which is also the id of their preload, and a loader of their own.
class AppScene : public BaseScene {
 public:
  explicit AppScene(int index) : m_index(index) {}

  int SceneIdx() const override { return m_index; }
  int PreLoadId() const override { return m_index; }
  Handle<AssetLoader> GetLoader() override;
  void Dispose() override;

 protected:
  void OnLeave() override;
  void PreLoad(Delegate<int, int> onProgress, Action onComplete);

  AssetTable preLoadAssetDict;

 private:
  int m_index;
  Owned<AssetLoader> m_loader;
};

/// The scene that the game runs in. Entering it runs the start-up pipeline, each step begun by the message
/// with which the one before ends, from the assets through the login to `Game_Start`.
class MainScene : public AppScene {
 public:
  /// The steps of the pipeline. A step's name is the text that it reports, its value the progress in percent.
  enum class ProgressState {
    VersionUpdate = 0,
    AssetsInit = 20,
    PermanentAssetsInit = 25,
    ConnectLogin = 30,
    PreferencesInit = 60,
    ConfigInit = 70,
    PreloadStart = 80,
    ShowScene = 100,
  };

  MainScene() : AppScene(0) {}

 private:
  void OnEnter() override;
  void OnSwitchSceneComplete(const Payload& param) override;

  void StartUpAppProcess();
  void InitAssets();
  void OnAssetsInitComplete();
  void OnPermanentAssetsInitComplete();
  void OnLoginSucceed();
  void OnPreferencesInited();
  void OnConfigInitComplete();
  void OnPreLoadComplete();
  void OnLoadingComplete();
  void ShowScene();
};

std::string_view ToString(MainScene::ProgressState state);

/// A scene that only preloads behind the loading screen.
class PreloadScene : public AppScene {
 public:
  PreloadScene(int index, std::string_view loadingText) : AppScene(index), m_loadingText(loadingText) {}

 private:
  void OnEnter() override;
  void OnSwitchSceneComplete(const Payload& param) override;
  void OnLoadingComplete();

  std::string m_loadingText;
};

class LobbyScene : public PreloadScene {
 public:
  LobbyScene() : PreloadScene(1, "加载大厅") {}
};

class GamePlayScene : public PreloadScene {
 public:
  GamePlayScene() : PreloadScene(2, "加载玩法") {}
};

}  // namespace ProjectApp
