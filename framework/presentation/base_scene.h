#pragma once

#include "framework/core/app.h"
#include "framework/core/subscriber.h"

namespace Keltrin {

class AssetLoader;

/// One phase of the program, such as the main scene with its start-up pipeline. It is registered once and
/// entered any number of times. What it subscribes with `Listen` ends when it is left.
class BaseScene : public Trackable, public Subscriber {
 public:
  /// Its key in `SceneMgr`.
  virtual int SceneIdx() const = 0;
  /// Names its preloaded assets in the load pipeline.
  virtual int PreLoadId() const = 0;
  virtual Handle<AssetLoader> GetLoader() = 0;
  /// The scene is dropped, at a quit or a restart.
  virtual void Dispose() {}

  void Enter() {
    App::DisplayLoadingUI();
    OnEnter();
  }
  void Leave() {
    StopListening();
    OnLeave();
  }
  void SwitchSceneComplete(const Payload& param) { OnSwitchSceneComplete(param); }
  static void HideLoadingUI(bool isDelay = false) { App::HideLoadingUI(isDelay); }

 protected:
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  /// The switch into this scene has finished; `param` is what was given to the switch.
  virtual void OnSwitchSceneComplete([[maybe_unused]] const Payload& param) {}
};

}  // namespace Keltrin
