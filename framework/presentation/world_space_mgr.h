#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// Keeps the root "[WorldSpace]", for world objects that outlive scene switches.
class WorldSpaceMgr : public BaseMonoMgr<WorldSpaceMgr> {
 public:
  /// The application may put an object here that covers the world.
  Handle<SceneObject> worldMask;

  void Init() override;
  /// Hangs the object under the root, keeping its local placement.
  void In(Handle<SceneObject> object);
  /// Does nothing while there is no mask.
  void SetWorldMaskActive(bool isActive);

 protected:
  void OnDestroy() override;
};

}  // namespace Keltrin
