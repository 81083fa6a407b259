#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// While enabled, the renderers on and below its object are painted together, at the group's order; their
/// own orders then only rank them among themselves. Of nested groups the outermost holds.
class SortingGroup : public Component {
 public:
  int sortingOrder = 0;

  void CloneOnto(SceneObject& copy) const override {
    copy.AddComponent<SortingGroup>()->sortingOrder = sortingOrder;
  }
};

}  // namespace Platform
