#pragma once

#include "framework/prelude.h"
#include "platform/render/camera.h"

namespace Keltrin {

/// Shows how game code wires the pointer listeners: its targets log clicks and hovering, and can be dragged.
class WorldEventListenerExample : public Component {
 public:
  WorldEventListenerExample(Handle<Camera> camera, std::vector<Handle<SceneObject>> targetObjs)
      : camera(camera), targetObjs(std::move(targetObjs)) {}

  Handle<Camera> camera;
  std::vector<Handle<SceneObject>> targetObjs;

 private:
  void OnCreate() override;
};

}  // namespace Keltrin
