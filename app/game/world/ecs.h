#pragma once

#include "framework/core/subscriber.h"
#include "framework/util/delay_list.h"
#include "platform/scene/component.h"

// The bases of an entity-component-system world. They hold no logic and impose no loop: the derived world
// decides what runs when. The "delay" flavour can live in a `DelayList`.
namespace Keltrin {

/// Carries the mark by which a `DelayList` removes it.
struct DelayItem : IDelayItem {};

/// One thing in a world: an identity and the components that describe it.
class BaseEntity : public Trackable {
 public:
  virtual void Init() {}
  virtual void Dispose() {}

  std::uint32_t instId = 0;
  int entityType = 0;
};

class BaseEntityDelay : public BaseEntity, public DelayItem {};

/// Data that belongs to one entity.
template <class EntityBase>
class EntityPart {
 public:
  virtual ~EntityPart() = default;
  virtual void Dispose() {}

  Handle<EntityBase> baseEntity;
};

class BaseComponent : public EntityPart<BaseEntity> {};
class BaseComponentDelay : public EntityPart<BaseEntityDelay>, public DelayItem {};

/// The same for components that a scene object owns.
class BaseMonoComponent : public Component, public EntityPart<BaseEntity> {};
class BaseMonoComponentDelay : public Component, public EntityPart<BaseEntityDelay> {};

/// A world is a component, so the scene's hooks are its own; it owns its systems and entities.
class BaseECSWorld : public Component {};

/// One concern of a world. Build it with `Make`, which runs `Init`.
class BaseSystem : public Trackable, protected Subscriber {
 public:
  explicit BaseSystem(Handle<BaseECSWorld> world = {}) : baseWorld(world) {}

  void OnMade() { Init(); }
  virtual void Dispose() { StopListening(); }

  // For a world that steps its systems.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}

  Handle<BaseECSWorld> baseWorld;

 protected:
  virtual void Init() {}
};

}  // namespace Keltrin
