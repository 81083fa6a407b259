#pragma once

#include "framework/prelude.h"
#include "framework/util/delay_list.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {

// The bases of an entity-component-system world. They hold no logic and impose no loop: the derived world
// decides what runs when. The "delay" flavours carry a destroyed mark, so that they can live in a
// `DelayList`.

struct DelayItem : Trackable, IDelayItem {};

struct BaseEntity : Trackable {
  std::uint32_t instId = 0;
  int entityType = 0;
};

struct BaseEntityDelay : BaseEntity, IDelayItem {};

struct BaseComponent : Trackable {
  Handle<BaseEntity> baseEntity;
};

struct BaseComponentDelay : DelayItem {
  Handle<BaseEntityDelay> baseEntity;
};

/// A component that lives on one of its entity's scene objects.
struct BaseMonoComponent : Component {
  Handle<BaseEntity> baseEntity;
};

struct BaseMonoComponentDelay : Component {
  Handle<BaseEntityDelay> baseEntity;
};

class BaseECSWorld : public Component {};

class BaseSystem : public Trackable {
 public:
  explicit BaseSystem(Handle<BaseECSWorld> world = {}) : baseWorld(world) {}

  void OnMade() { Init(); }
  virtual void Dispose() {}

  Handle<BaseECSWorld> baseWorld;

 protected:
  virtual void Init() {}
};

}  // namespace Keltrin
