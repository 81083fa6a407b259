#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

/// Keeps root objects alive across scene loads.
namespace KeltrinPlugin::KeepAliveUtil {

inline void SetDontDestroyOnLoad(SceneObject& object) { object.survivesSceneLoads = true; }
inline void SetDontDestroyOnLoad(Component& component) { SetDontDestroyOnLoad(component.Object()); }

/// A new root that survives scene loads.
inline Handle<SceneObject> CreateRoot(std::string name) {
  const auto root = SceneObject::Create(std::move(name));
  SetDontDestroyOnLoad(*root);
  return root;
}

}  // namespace KeltrinPlugin::KeepAliveUtil

namespace Keltrin {
namespace KeepAliveUtil = KeltrinPlugin::KeepAliveUtil;
}
