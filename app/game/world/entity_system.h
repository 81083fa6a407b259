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
  static void SetSortingOrderToTop(const GameObjectComponent& go);

 private:
  void LoadGameObject(Entity& entity);
  void Place(Entity& entity, bool keepWorldPlacement);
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

 private:
  static void RemoveEntity(Handle<Entity> entity);
  void SetBoat();
  /// A looping skeleton below the fisherman's root.
  Handle<TrackSkeleton> AddScenery(const std::string& path, Vec2 at, int sortingOrder,
                                   std::string_view animation);
};

}  // namespace GamePlay
