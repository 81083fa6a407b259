#pragma once

#include "app/game/world/entities.h"
#include "app/shell/buses.h"
#include "framework/core/subscriber.h"
#include "framework/resources/asset_loader.h"

namespace GamePlay {

class CitySystem;
class CollisionSystem;
class DriftBottleSystem;
class EntitySystem;
class FishingSystem;
class FishSystem;
class GameObjectSystem;
class InputSystem;
class MiniGameFishSystem;
class MoveSystem;

/// The height of a place's picture. The water's surface lies half of it below the world's origin, and each
/// metre of depth is one unit more.
inline constexpr float kCitySize = 14.4f;
inline constexpr float kHalfCitySize = kCitySize / 2;

/// The fishing scene, on "[GamePlay]". It owns the entities and the systems that build and drive them, and
/// meets the screens only on the buses.
class GamePlayWorld : public BaseECSWorld, private Subscriber {
 public:
  static inline Handle<GamePlayWorld> Instance;

  static void NewGame();
  void ClosGame();
  /// Applies the delayed lists, as `ApplyDelayCommands` does; the per-frame hook does it already.
  void UpdateGame();
  void ApplyDelayCommands();

  /// The line of the current cast, in metres.
  float FishingLength() const;
  /// Fish that the line holds.
  int FishingMaxNum() const;

  Owned<DynamicAssetLoader> loader;
  Handle<SceneObject> root;
  Vec2 screenHalfSize{0, 0};  ///< Of the main camera's view, in units.
  bool isStartGame = false;
  bool isFullCreditGet = false;  ///< The cap on diamonds is reached: diamond fish pay nothing.

  Owned<FishermanEntity> fishermanEntity;
  Owned<FishhookEntity> fishhookEntity;
  Owned<DriftBottleEntity> driftBottleEntity;
  Owned<MiniGameFishEntity> miniGameFishEntity;
  DelayList<Owned<FishEntity>> fishEntitys;
  DelayList<Owned<AwardBoxEntity>> awardBoxEntitys;
  DelayList<Owned<MoveActionComponent>> moveActionComponents;

  Owned<EntitySystem> entitySystem;
  Owned<GameObjectSystem> gameObjectSystem;
  Owned<FishSystem> fishSystem;
  Owned<FishingSystem> fishingSystem;
  Owned<MoveSystem> moveSystem;
  Owned<InputSystem> inputSystem;
  Owned<CollisionSystem> collisionSystem;
  Owned<CitySystem> citySystem;
  Owned<MiniGameFishSystem> miniGameSystem;
  Owned<DriftBottleSystem> driftBottleSystem;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void InitGame();
  void OnAccCreditUpdate();
  void DisposeSystems();
};

/// The base of the world's systems. What one subscribes with `Listen` ends with it.
class WorldSystem : public BaseSystem, protected Subscriber {
 public:
  explicit WorldSystem(Handle<GamePlayWorld> world) : BaseSystem(world), world(world) {}
  void Dispose() override { StopListening(); }

 protected:
  Handle<GamePlayWorld> world;
};

}  // namespace GamePlay
