#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {

/// Runs a task on its object once, `duration` after it starts or after `Execute`.
class EffectTask : public Component {
 public:
  Delegate<Handle<SceneObject>> taskFunc;
  float duration = 2;  ///< Seconds of game time; 0 runs the task at once.
  float currTime = 0;
  bool isFollowObj = true;  ///< For whoever spawned the effect; not read here.

  void Execute();
  /// Stops the timing and winds it back. Disabling the component does the same.
  void Reset();

 protected:
  void OnStart() override { Execute(); }
  void OnUpdate() override;
  void OnDisable() override { Reset(); }

 private:
  bool m_isTiming = false;
};

}  // namespace Keltrin
