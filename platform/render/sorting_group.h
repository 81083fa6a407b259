#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/immortal.h"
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

  /// The running groups, which are few: the painter looks for a group only on their objects.
  static std::vector<const SortingGroup*>& Running() { return Immortal<std::vector<const SortingGroup*>>(); }

 protected:
  void OnEnable() override { Running().push_back(this); }
  void OnDisable() override { std::erase(Running(), this); }
};

}  // namespace Platform
