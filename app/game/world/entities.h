#pragma once

#include "app/prelude.h"
#include "app/shell/config/fishing_tables.h"
#include "framework/ecs/ecs.h"
#include "platform/input/event_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/track_skeleton.h"
#include "platform/tween/tween.h"

namespace GamePlay {

class FishhookMBehaviour;
class FishMoveMBehaviour;
struct Entity;

struct EntityType {
  enum { None = 0, Fisherman = 1, Fishhook = 2, Fish = 4, AwardBox = 5, DriftBottle = 6, MiniGameFish = 7 };
};

/// The "fishType" column of the fish table.
struct FishType {
  enum { Common, Coin, Credit, Box };
};

struct TagType {
  static constexpr char Initiative[] = "Initiative";
  static constexpr char Passive[] = "Passive";
  static constexpr char Ignore[] = "Ignore";
};

struct SortingOrderDef {
  enum {
    Button = -100,
    SeaWater = -50,
    RockBackBGFish = -40,
    Rock = -30,
    RockFrontBGFish = -20,
    Fisherman = -10,
    Fish = 0,
    WaterRipple = 10,
    DriftBottle = 20,
    Top = 100
  };
};

enum class ColliderType { Box = 1, Circle = 2 };

struct Def {
  static constexpr Color VioletColor = Color::FromHex(0xBA37FF);
};

/// Leads from a scene object back to its entity.
class MonoComponent : public BaseMonoComponentDelay {
 public:
  void New(Handle<Entity> owner);

  Handle<Entity> entity;

 protected:
  virtual void OnInit() {}
};

/// Gives its object a box that the hook can touch.
class ColliderMonoComponent : public MonoComponent {
  void OnInit() override;
};

/// Hands taps on its object to the input system.
class InputMonoComponent : public MonoComponent {
 public:
  /// Makes the object clickable, with a box to hit when it has none.
  void BindCom();
  void OnClick(const PointerData& data);

 private:
  void OnInit() override;
};

enum class FishingActionType { Idle = 1, StartDownHook = 2, Fishing = 3, FullBack = 4, Finish = 5 };

/// The base of the plain components, each of which belongs to one entity from its construction.
struct Component : BaseComponentDelay {
  explicit Component(Handle<Entity> owner);

  Handle<Entity> entity;
};

struct AssetComponent : Component {
  using Component::Component;

  std::string assetPath;
  std::string tag;
};

struct GameObjectComponent : Component {
  using Component::Component;

  Handle<SceneObject> rootGo;
  Handle<SceneObject> gameObject;  ///< What is seen, below the root.
  Handle<SpriteRenderer> spriteRenderer;
  Handle<TrackSkeleton> spine;
};

/// The draw order of the entity's renderer.
struct SortingOrderComponent : Component {
  using Component::Component;

  int value = 0;
};

struct PositionComponent : Component {
  using Component::Component;

  Vec3 pos{0, 0, 0};    ///< Of the root.
  Vec3 scale{1, 1, 1};  ///< Of what is seen.
};

/// The current cast. Its timings are in `CommonVOStatic`.
struct PropertyComponent : Component {
  using Component::Component;

  bool isGoldHook = false;
  int hookDepth = 0;   ///< Metres, which are world units.
  int fishNumber = 0;  ///< What the line holds.

  // The cast's settings, taken when the world starts. Times are in seconds.
  float rpoeDownTime = 0;  ///< From the tap's answer to the line's drop, while the rod swings.
  float downTime = 0;      ///< The sinking with the camera, after the line has run out.
  float downEndWaitTime = 0;
  float normalUpSpeed = 0;  ///< Units a second.
  float fullUpTime = 0;     ///< The rise of a full line, from wherever the hook is.
  float fishRotateTime = 0;
  float fullFishRotateTimeScale = 0;  ///< How much faster the hooked fish swing on a full line.
  float getFishRotateTime = 0;
  float getFishMoveTime = 0;  ///< The flight of the catch off the screen.
};

struct FishCountComponent : Component {
  using Component::Component;

  int count() const { return static_cast<int>(fishIds.size()); }
  std::vector<int> fishIds;
};

/// A fish's record in the fish table.
struct ConfigComponent : Component {
  using Component::Component;

  VORef<FishVO> fishConfig;
};

/// Where a fish lives.
struct FishPropertyComponent : Component {
  using Component::Component;

  int depth = 0;
  bool isFar = false;     ///< It swims out of the view at each end, and never rests.
  int configDepthId = 0;  ///< Its band's row, from 1.
  bool isCoinFishRoot = false;
  Handle<SceneObject> effect;  ///< The glow of a golden or diamond fish.
};

/// The fisherman's side of a cast as the contact check reads it. The hook runs the cast itself, so nothing
/// writes `actionType`, starts the tweens or fills the list.
struct FishingActionComponent : Component {
  using Component::Component;

  FishingActionType actionType{};
  float startLength = 0;
  float endLength = 0;
  float speed = 0;
  Tween fishingDownTweener;
  Tween fishingUpTweener;
  std::vector<Handle<FishPropertyComponent>> fishIds;
};

struct MoveActionComponent : Component {
  using Component::Component;

  Vec3 startPos{0, 0, 0};
  Vec3 endPos{0, 0, 0};
  float speed = 0;
  Tween tweener;
};

/// Made empty: `EntitySystem` fills each kind after its recipe.
struct Entity : BaseEntityDelay {
  explicit Entity(int type) { entityType = type; }

  AssetComponent asset{this};
  GameObjectComponent go{this};
  SortingOrderComponent sortingOrder{this};
  PositionComponent position{this};
  Handle<MonoComponent> mono;
};

struct FishermanEntity : Entity {
  FishermanEntity() : Entity(EntityType::Fisherman) {}

  PropertyComponent property{this};
  FishCountComponent fishCount{this};
  FishingActionComponent fishingAction{this};
};

struct FishhookEntity : Entity {
  FishhookEntity() : Entity(EntityType::Fishhook) {}

  Handle<FishhookMBehaviour> fishhookMBehaviour;
};

struct FishEntity : Entity {
  FishEntity() : Entity(EntityType::Fish) {}

  ConfigComponent config{this};
  FishPropertyComponent fishProperty{this};
  Owned<MoveActionComponent> moveAction = Make<MoveActionComponent>(this);
  Handle<ColliderMonoComponent> colliderMono;
  Handle<FishMoveMBehaviour> moveMBehaviour;
};

struct AwardBoxEntity : Entity {
  AwardBoxEntity() : Entity(EntityType::AwardBox) {}
};

struct DriftBottleEntity : Entity {
  DriftBottleEntity() : Entity(EntityType::DriftBottle) {}
};

/// The mermaid.
struct MiniGameFishEntity : Entity {
  MiniGameFishEntity() : Entity(EntityType::MiniGameFish) {}
};

}  // namespace GamePlay
