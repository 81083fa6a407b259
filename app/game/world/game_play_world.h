#pragma once

#include "app/game/world/ecs.h"
#include "app/prelude.h"
#include "framework/core/dispatchers.h"

namespace Keltrin {
class DynamicAssetLoader;
}

namespace ProjectApp {
class CoinDepthVOModel;
class DepthVOModel;
class DriftVOModel;
class FishVOModel;
class MainModel;
class MissionVOModel;
}  // namespace ProjectApp

namespace GamePlay {

struct AwardBoxEntity;
struct DriftBottleEntity;
struct FishEntity;
struct FishermanEntity;
struct FishhookEntity;
struct MiniGameFishEntity;
struct MoveActionComponent;

class CitySystem;
class CollisionSystem;
class DriftBottleSystem;
class EffectSystem;
class EntitySystem;
class FishingSystem;
class FishSystem;
class GameObjectSystem;
class InputSystem;
class MiniGameFishSystem;
class MoveSystem;

/// The fishing scene: it owns the entities and the systems that build and drive them, and starts as soon as
/// it is attached. Screens meet it on the buses only. `FishingGet` carries an `int`, `FishingClosedHook` and
/// `FishingEnd` a `std::vector<int>` of fish ids, `FishingMiniGameEnd` and `FinishPullGame` a `bool`.
class GamePlayWorld : public BaseECSWorld, private Subscriber {
 public:
  /// The live world, or null.
  static inline Handle<GamePlayWorld> Instance;

  /// Creates "[GamePlay]" in front of the main camera.
  static void NewGame();
  /// Ends the world and destroys its objects.
  void ClosGame();

  void InitGame();
  void InitConfig();
  void UpdateGame() { ApplyDelayCommands(); }
  void ApplyDelayCommands();

  /// The line of the current cast: its metres, and how many fish it holds.
  float FishingLength() const;
  int FishingMaxNum() const;
  /// The world position at which fish hang on the hook.
  Vec3 HookPos() const;

  Owned<DynamicAssetLoader> loader;
  Handle<GamePlayDispatcher> gDispatcher;
  Handle<UICtrlDispatcher> uiCtrlDispatcher;
  Handle<SceneObject> root;
  Handle<MainModel> mainModel;

  Handle<MissionVOModel> missionConfigs;
  Handle<DepthVOModel> depthConfigs;
  Handle<CoinDepthVOModel> coinDepthConfigs;
  Handle<FishVOModel> fishConfigs;
  Handle<DriftVOModel> driftConfigs;

  Vec2 screenHalfSize{0, 0};  ///< Of the main camera's view, in units.
  bool isStartGame = false;
  bool isFullCreditGet = false;  ///< The credit cap is reached: credit fish pay nothing and do not glow.

  Owned<FishermanEntity> fishermanEntity;
  Owned<FishhookEntity> fishhookEntity;
  Owned<DriftBottleEntity> driftBottleEntity;
  Owned<MiniGameFishEntity> miniGameFishEntity;
  DelayList<Owned<FishEntity>> fishEntitys;  ///< A caught fish stays until the next cast.
  DelayList<Owned<AwardBoxEntity>> awardBoxEntitys;
  DelayList<std::shared_ptr<MoveActionComponent>> moveActionComponents;

  Handle<EntitySystem> entitySystem;
  Handle<GameObjectSystem> gameObjectSystem;
  Handle<FishSystem> fishSystem;
  Handle<FishingSystem> fishingSystem;
  Handle<MoveSystem> moveSystem;
  Handle<EffectSystem> effectSystem;
  Handle<InputSystem> inputSystem;
  Handle<CollisionSystem> collisionSystem;
  Handle<CitySystem> citySystem;
  Handle<MiniGameFishSystem> miniGameSystem;
  Handle<DriftBottleSystem> driftBottleSystem;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnAccCreditUpdate();
  void CreateSystems();
  template <class T>
  Handle<T> AddSystem();

  std::vector<Owned<BaseSystem>> m_systems;  ///< In the order of creation, which is that of their listeners.
};

/// A system of the fishing world.
class WorldSystem : public BaseSystem {
 public:
  explicit WorldSystem(Handle<GamePlayWorld> world) : BaseSystem(world), world(world) {}

 protected:
  Handle<GamePlayWorld> world;
};

}  // namespace GamePlay
