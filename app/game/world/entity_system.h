#pragma once

#include "app/game/world/game_play_world.h"

namespace GamePlay {

/// Builds and takes down an entity's scene objects: a root below the world's, and on it what is seen.
class GameObjectSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void AddSpineGameObject(Entity& entity);
  /// Around the entity's `gameObject` if it has one already.
  void AddSpriteGameObject(Entity& entity);
  /// The template keeps its place in the world.
  void AddPrefabGameObject(Entity& entity);
  static void Remove(GameObjectComponent& go);
  /// A new instance of the entity's template, named and tagged after it.
  Handle<SceneObject> LoadGameObject(const AssetComponent& asset);
  void SetSprite(GameObjectComponent& go);
  static void SetLocalPos(GameObjectComponent& go, const PositionComponent& position);
  static void SetScale(GameObjectComponent& go, const PositionComponent& position);
  static void SetSortingOrder(GameObjectComponent& go, const SortingOrderComponent& sortingOrder);
  static void SetSortingOrderToTop(const GameObjectComponent& go);

 private:
  /// Creates the entity's root and hangs what is seen on it.
  void AddRoot(Entity& entity, bool keepWorldPlacement);
};

/// Builds each kind of entity with its scene objects and components, and takes it down again.
class EntitySystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  /// The fisherman, the hook and the bottle.
  void EnterScene();
  void AddFishermanEntity();
  void AddFishhookEntity();
  void AddDriftBottleEntity();
  /// Around an object of the fish pool.
  Handle<FishEntity> AddFishEntity(int depth, bool isFar, int configDepthId, bool isCoinFishRoot,
                                   VORef<FishVO> fishVO, Handle<SceneObject> gameObject);
  Handle<AwardBoxEntity> AddAwardBoxEntity();
  Handle<MiniGameFishEntity> AddMiniGameFishEntity();

  void RemoveFishermanEntity() { RemoveEntity(std::exchange(world->fishermanEntity, nullptr)); }
  void RemoveFishhookEntity() { RemoveEntity(std::exchange(world->fishhookEntity, nullptr)); }
  void RemoveDriftBottleEntity() { RemoveEntity(std::exchange(world->driftBottleEntity, nullptr)); }
  void RemoveMiniGameFishEntity() { RemoveEntity(std::exchange(world->miniGameFishEntity, nullptr)); }
  void RemoveFishEntity(Handle<FishEntity> fish);
  void RemoveAwardBoxEntity(Handle<AwardBoxEntity> box);

  // Each kind made and filled after its recipe, without scene objects.
  static Owned<FishermanEntity> NewFishermanEntity();
  static Owned<FishhookEntity> NewFishhookEntity();
  static Owned<FishEntity> NewFishEntity(int depth, bool isFar, int configDepthId, bool isCoinFishRoot,
                                         VORef<FishVO> fishVO);
  static Owned<AwardBoxEntity> NewAwardBoxEntity();
  static Owned<DriftBottleEntity> NewDriftBottleEntity();
  static Owned<MiniGameFishEntity> NewMiniGameFishEntity();

  static constexpr std::string_view GetFishermanAssetPath() { return "Skeleton/fisherman"; }
  static constexpr std::string_view GetFishhookAssetPath() { return "Prefab/GamePlay/fishhook"; }
  /// The picture of a species, by its type and its `resourcesId`; empty for an unknown type.
  static std::string GetFishAssetPath(int fishType, std::string_view fishId);
  static constexpr std::string_view GetAwardBoxAssetPath() { return "Sprite/awardBox"; }
  static constexpr std::string_view GetDriftBottleAssetPath() { return "Prefab/GamePlay/Bottle"; }
  static constexpr std::string_view GetMiniGameFishAssetPath() { return "Skeleton/mermaid"; }

 private:
  static void RemoveEntity(Handle<Entity> entity);
  /// Attaches the component that leads from the entity's object back to it.
  static void AddBaseMonoComponent(Entity& entity);
  /// The cast's settings, kept for the whole world.
  void SetFishermanConfig();
  void SetFisherman();
  void SetBoat();
  void SetWave();
  void SetSunshine();
  /// A looping skeleton below the fisherman's root.
  Handle<TrackSkeleton> AddScenery(const std::string& path, Vec2 at, int sortingOrder,
                                   std::string_view animation);
};

}  // namespace GamePlay
