#pragma once

#include "app/game/world/game_play_world.h"

namespace GamePlay {

/// Now and then a cast brings a bottle, which floats, also across starts, until its reward is collected.
class DriftBottleSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void InitDriftBottle();
  void ClickDriftBottle();

 private:
  void Init() override;
  void OnFishingStart();
  void OnGetBottleReward();
  void CreateDriftBottle();

  int m_currFishingCount = 0;
};

/// Turns taps on world objects into actions; only the bottle has one.
class InputSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  /// From a click; where the pointer was makes no difference.
  void ClickEntity(const PointerData&, const InputMonoComponent& inputMono) { ClickEntity(inputMono); }
  void ClickEntity(const InputMonoComponent& inputMono);
};

/// Moves fish along tweens. Fish that swim by themselves need none of it.
class MoveSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Add(Owned<MoveActionComponent> moveAction) {
    world->moveActionComponents.DelayAdd(std::move(moveAction));
  }
  void Remove(Handle<MoveActionComponent> moveAction) { world->moveActionComponents.DelayRemove(moveAction); }
  /// When it arrives, `OnMoveEnd`.
  Tween MoveAction(const Owned<MoveActionComponent>& moveAction);
  /// The move is over and its fish leaves the world.
  void OnMoveEnd(Handle<MoveActionComponent> moveAction);
};

/// A second way of finding what the hook touches, beside the hook's own. Nothing in the game attaches the
/// behaviour that feeds it.
class CollisionSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  /// The fish that the hook has touched while the fisherman is fishing, or null. It changes nothing.
  Handle<MonoComponent> FishhookActionTriggerEnter(SceneObject& collision, Handle<FishhookEntity> e) const;
};

/// Makes the hook's object report its contacts to the collision system.
class RigidbodyMBehaviour : public Platform::Component {
 public:
  void Init(Handle<FishhookEntity> hook);

  Handle<FishhookEntity> e;
  ColliderType colliderType = ColliderType::Box;

 private:
  void SetComponent();
  void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace GamePlay
