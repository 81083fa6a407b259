/*
 * Turns entity data into scene objects and manages their stay in the world. An Add method lets a
 * New recipe fill in the data, has GameObjectSystem build a root with the visible object below it,
 * and then attaches components that lead from that object back to the entity. The fisherman, hook,
 * bottle and mermaid each have a single slot in the world, while fish and award boxes go into
 * delayed lists. Removing a fish or box takes it off its list and destroys its objects.
 */
#include "app/game/world/entity_system.h"

#include "app/game/world/fishhook_behaviour.h"
#include "app/game/world/scenery_effects.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/presentation/animation/spine_helper.h"
#include "framework/presentation/follow_transform.h"
#include "platform/render/sorting_group.h"

namespace GamePlay {

namespace {

// Needs gameObject to be set, so it comes after the GameObjectSystem call. New links the component
// to its entity and then runs OnInit, where the collider and click handling are set up.
template <class T>
Handle<T> Attach(Entity& entity) {
  const Handle<T> component = entity.go.gameObject->AddComponent<T>();
  component->New(&entity);
  return component;
}

}  // namespace

// The loaded object must have a first child, from which the skeleton is taken. The draw order goes
// to the skeleton, since spriteRenderer stays null here.
void GameObjectSystem::AddSpineGameObject(Entity& entity) {
  GameObjectComponent& go = entity.go;
  go.gameObject = LoadGameObject(entity.asset);
  AddRoot(entity, false);
  // Position goes to the root and scale to the visible object, so scenery hung on the root later
  // moves with it but is not scaled.
  SetLocalPos(go, entity.position);
  SetScale(go, entity.position);
  go.spine = SpineHelper::GetAnimCom(go.gameObject->Child(0));
  go.spine->sortingOrder = entity.sortingOrder.value;
}

void GameObjectSystem::AddSpriteGameObject(Entity& entity) {
  GameObjectComponent& go = entity.go;
  // AddFishEntity may have put an existing object here. It must already carry a SpriteRenderer,
  // and its picture is kept; otherwise a new object gets the sprite at assetPath.
  if (go.gameObject) {
    go.spriteRenderer = go.gameObject->GetComponent<SpriteRenderer>();
  } else {
    go.gameObject = SceneObject::Create(entity.asset.assetPath + "_Entity");
    go.spriteRenderer = go.gameObject->AddComponent<SpriteRenderer>();
    SetSprite(go);
  }
  // A pooled fish keeps its name. Its template is made from its picture alone, which has no tag to give it.
  go.gameObject->tag = entity.asset.tag;
  AddRoot(entity, false);
  SetLocalPos(go, entity.position);
  SetScale(go, entity.position);
  SetSortingOrder(go, entity.sortingOrder);
}

void GameObjectSystem::AddPrefabGameObject(Entity& entity) {
  entity.go.gameObject = LoadGameObject(entity.asset);
  // Keeping the world placement preserves the offset the prefab was loaded with. SetLocalPos then
  // moves the root, and the visible object goes along.
  AddRoot(entity, true);
  SetLocalPos(entity.go, entity.position);
  SetScale(entity.go, entity.position);
}

void GameObjectSystem::AddRoot(Entity& entity, bool keepWorldPlacement) {
  GameObjectComponent& go = entity.go;
  go.rootGo = SceneObject::Create(std::to_string(entity.entityType) + "_EntityRoot", world->root);
  go.gameObject->SetParent(go.rootGo, keepWorldPlacement);
}

Handle<SceneObject> GameObjectSystem::LoadGameObject(const AssetComponent& asset) {
  const Handle<SceneObject> instance = world->loader->SyncLoadGameObject(asset.assetPath);
  instance->name = asset.assetPath + "_Entity";
  instance->tag = asset.tag;
  return instance;
}

void GameObjectSystem::SetSprite(GameObjectComponent& go) {
  go.spriteRenderer->SetSprite(world->loader->SyncLoadSprite(go.entity->asset.assetPath));
}

void GameObjectSystem::SetLocalPos(GameObjectComponent& go, const PositionComponent& position) {
  go.rootGo->SetLocalPosition(position.pos);
}

void GameObjectSystem::SetScale(GameObjectComponent& go, const PositionComponent& position) {
  go.gameObject->SetLocalScale(position.scale);
}

void GameObjectSystem::SetSortingOrder(GameObjectComponent& go, const SortingOrderComponent& sortingOrder) {
  go.spriteRenderer->sortingOrder = sortingOrder.value;
}

void GameObjectSystem::Remove(GameObjectComponent& go) {
  // The visible object goes with its root, so a picture meant for reuse has to be moved out
  // beforehand. With the handles cleared, a second call does nothing.
  if (go.rootGo) go.rootGo->Destroy();
  go.rootGo = go.gameObject = nullptr;
  go.spriteRenderer = nullptr;
  go.spine = nullptr;
}

void GameObjectSystem::SetSortingOrderToTop(const GameObjectComponent& go) {
  // Order 1 is one above SortingOrderDef::Fish and still below WaterRipple at 10.
  go.gameObject->AddComponent<SortingGroup>()->sortingOrder = 1;
}

Owned<FishermanEntity> EntitySystem::NewFishermanEntity() {
  Owned<FishermanEntity> man = Make<FishermanEntity>();
  man->asset.assetPath = GetFishermanAssetPath();
  man->asset.tag = TagType::Ignore;
  man->sortingOrder.value = SortingOrderDef::Fisherman;
  FishingActionComponent& action = man->fishingAction;
  action.startLength = 0.1f;
  action.endLength = 7.5f;
  action.speed = 5;
  return man;
}

Owned<FishhookEntity> EntitySystem::NewFishhookEntity() {
  Owned<FishhookEntity> hook = Make<FishhookEntity>();
  hook->asset.assetPath = GetFishhookAssetPath();
  hook->asset.tag = TagType::Initiative;
  hook->sortingOrder.value = SortingOrderDef::Fish;
  return hook;
}

Owned<FishEntity> EntitySystem::NewFishEntity(int depth, bool isFar, int configDepthId, bool isCoinFishRoot,
                                              VORef<FishVO> fishVO) {
  Owned<FishEntity> fish = Make<FishEntity>();
  fish->asset.assetPath = GetFishAssetPath(fishVO->fishType, fishVO->resourcesId);
  fish->asset.tag = TagType::Passive;
  fish->sortingOrder.value = SortingOrderDef::Fish;
  // The record is moved away here, so the asset path above has to be worked out first.
  fish->config.fishConfig = std::move(fishVO);
  FishPropertyComponent& place = fish->fishProperty;
  place.depth = depth;
  place.isFar = isFar;
  place.configDepthId = configDepthId;
  place.isCoinFishRoot = isCoinFishRoot;
  return fish;
}

Owned<AwardBoxEntity> EntitySystem::NewAwardBoxEntity() {
  Owned<AwardBoxEntity> box = Make<AwardBoxEntity>();
  box->asset.assetPath = GetAwardBoxAssetPath();
  box->asset.tag = TagType::Ignore;
  box->sortingOrder.value = SortingOrderDef::Top;
  return box;
}

Owned<DriftBottleEntity> EntitySystem::NewDriftBottleEntity() {
  Owned<DriftBottleEntity> bottle = Make<DriftBottleEntity>();
  bottle->asset.assetPath = GetDriftBottleAssetPath();
  bottle->asset.tag = TagType::Ignore;
  bottle->sortingOrder.value = SortingOrderDef::DriftBottle;
  return bottle;
}

Owned<MiniGameFishEntity> EntitySystem::NewMiniGameFishEntity() {
  Owned<MiniGameFishEntity> mermaid = Make<MiniGameFishEntity>();
  mermaid->asset.assetPath = GetMiniGameFishAssetPath();
  mermaid->asset.tag = TagType::Ignore;
  mermaid->sortingOrder.value = SortingOrderDef::Top;
  mermaid->position.scale = {0.8f, 0.8f, 1};
  return mermaid;
}

// The type picks the folder and the id the picture: a Coin fish with id "7" gives
// "Atlas/GoldenFish/7". A type outside the four cases gives an empty path.
std::string EntitySystem::GetFishAssetPath(int fishType, std::string_view fishId) {
  const auto path = [fishId](std::string_view folder) { return std::string(folder).append(fishId); };
  switch (fishType) {
    case FishType::Common: return path("Atlas/CommonFish/");
    case FishType::Coin: return path("Atlas/GoldenFish/");
    case FishType::Credit: return path("Atlas/DiamondFish/");
    case FishType::Box: return path("Atlas/BoxFish/");
    default: return {};
  }
}

void EntitySystem::AddBaseMonoComponent(Entity& entity) { entity.mono = Attach<MonoComponent>(entity); }

void EntitySystem::EnterScene() {
  AddFishermanEntity();
  AddFishhookEntity();
  AddDriftBottleEntity();
}

void EntitySystem::AddFishermanEntity() {
  // Stored in the world first, because the Set steps below find the fisherman through it. They
  // also need the root and spine that AddSpineGameObject fills in.
  FishermanEntity& man = *(world->fishermanEntity = NewFishermanEntity());
  world->gameObjectSystem->AddSpineGameObject(man);
  AddBaseMonoComponent(man);
  SetFishermanConfig();
  SetFisherman();
  SetBoat();
  SetWave();
  SetSunshine();
}

void EntitySystem::SetFishermanConfig() {
  // These are copies: a later change to the static values reaches the cast only when this method
  // runs again.
  PropertyComponent& cast = world->fishermanEntity->property;
  cast.rpoeDownTime = CommonVOStatic::rpoeDownTime;
  cast.downTime = CommonVOStatic::downTime;
  cast.downEndWaitTime = CommonVOStatic::downEndWaitTime;
  cast.normalUpSpeed = CommonVOStatic::normalUpSpeed;
  cast.fullUpTime = CommonVOStatic::fullUpTime;
  cast.fishRotateTime = CommonVOStatic::fishRotateTime;
  cast.fullFishRotateTimeScale = CommonVOStatic::fullFishRotateTimeScale;
  cast.getFishRotateTime = CommonVOStatic::getFishRotateTime;
  cast.getFishMoveTime = CommonVOStatic::getFishMoveTime;
}

void EntitySystem::SetFisherman() {
  FishermanEntity& man = *world->fishermanEntity;
  // The scenery is placed relative to this root: water at a local height of 1.28 ends up at -2.28
  // + 1.28 = -1.
  man.go.rootGo->SetLocalPosition({0, -2.28f, 0});
  // -10 + 5 = -5 puts him between the back water at -6 and the boat at -4, so the boat is drawn
  // over him.
  man.go.spine->sortingOrder = man.sortingOrder.value + 5;
  SpineHelper::LoopPlayAnim(man.go.spine, Prefs().IsGoldHook() ? "idle2" : "idle1");
}

void EntitySystem::SetWave() {
  AddScenery("Skeleton/water_01", {0, 1.28f}, -6, "play");
  AddScenery("Skeleton/wave", {0, -0.84f}, SortingOrderDef::WaterRipple, "play");
  const Handle<SceneObject> ripples = world->loader->SyncLoadGameObject("Effect/eff_ShiningRipples");
  ripples->SetParent(world->fishermanEntity->go.rootGo, false);
  ripples->SetLocalPosition({0, -0.92f, 0});
  // Order 11 lies between the wave at 10 and the sunshine at 12.
  SpineHelper::SetAllSortingOrder(ripples, SortingOrderDef::WaterRipple + 1);
}

void EntitySystem::SetSunshine() {
  AddScenery("Skeleton/sunshine", {0.51f, -3.14f}, SortingOrderDef::WaterRipple + 2, "play");
}

void EntitySystem::SetBoat() {
  const Handle<TrackSkeleton> boat = AddScenery("Skeleton/boat", {0.59f, -0.32f}, -4, "idle");
  // The bones have to be spawned as scene objects before Find can look up the seat among them.
  const Handle<SceneObject> seat = SpineHelper::SkeletonSpawnHierarchy(boat)->Find("boat/Fisherman");
  // The visible object follows the seat, not the root: the boat hangs on the root too, so moving
  // the root would shift the seat along with it.
  world->fishermanEntity->go.gameObject->AddComponent<FollowTransform>()->target = seat;
  // The skeleton comes from the loaded object's first child, so the parent is the object
  // AddScenery placed. Floating that one carries the seat along.
  boat->Object().Parent()->AddComponent<FloatingEffectMBehaviour>()->radius = 0.03f;
}

Handle<TrackSkeleton> EntitySystem::AddScenery(const std::string& path, Vec2 at, int sortingOrder,
                                               std::string_view animation) {
  const Handle<SceneObject> object = world->loader->SyncLoadGameObject(path);
  object->SetParent(world->fishermanEntity->go.rootGo, false);
  object->SetLocalPosition({at, 0});
  const Handle<TrackSkeleton> skeleton = SpineHelper::GetAnimCom(object->Child(0));
  skeleton->sortingOrder = sortingOrder;
  SpineHelper::LoopPlayAnim(skeleton, animation);
  return skeleton;
}

void EntitySystem::AddFishhookEntity() {
  FishhookEntity& hook = *(world->fishhookEntity = NewFishhookEntity());
  world->gameObjectSystem->AddPrefabGameObject(hook);
  AddBaseMonoComponent(hook);
  hook.fishhookMBehaviour = hook.go.gameObject->AddComponent<FishhookMBehaviour>();
  // Comes last, when the world already holds the hook and its objects are in place.
  hook.fishhookMBehaviour->Init(world);
}

void EntitySystem::AddDriftBottleEntity() {
  DriftBottleEntity& bottle = *(world->driftBottleEntity = NewDriftBottleEntity());
  world->gameObjectSystem->AddPrefabGameObject(bottle);
  AddBaseMonoComponent(bottle);
  Attach<ColliderMonoComponent>(bottle);
  Attach<InputMonoComponent>(bottle);
}

Handle<FishEntity> EntitySystem::AddFishEntity(int depth, bool isFar, int configDepthId, bool isCoinFishRoot,
                                               VORef<FishVO> fishVO, Handle<SceneObject> gameObject) {
  const Owned<FishEntity> fish =
      NewFishEntity(depth, isFar, configDepthId, isCoinFishRoot, std::move(fishVO));
  // Has to precede AddSpriteGameObject, which reuses this object; a null handle makes it create a
  // new one.
  fish->go.gameObject = gameObject;
  world->gameObjectSystem->AddSpriteGameObject(*fish);
  AddBaseMonoComponent(*fish);
  fish->colliderMono = Attach<ColliderMonoComponent>(*fish);
  // The list keeps its own share of the fish, so the returned handle outlives the local owner.
  world->fishEntitys.DelayAdd(fish);
  return fish;
}

Handle<AwardBoxEntity> EntitySystem::AddAwardBoxEntity() {
  const Owned<AwardBoxEntity> box = NewAwardBoxEntity();
  // The recipe leaves gameObject null, so each box gets a new object with its own sprite.
  world->gameObjectSystem->AddSpriteGameObject(*box);
  AddBaseMonoComponent(*box);
  Attach<ColliderMonoComponent>(*box);
  world->awardBoxEntitys.DelayAdd(box);
  return box;
}

Handle<MiniGameFishEntity> EntitySystem::AddMiniGameFishEntity() {
  // A second show while one mermaid is still out would otherwise leave her objects in the scene, with no
  // entity left to take them down. After a win her objects are already gone, and this does nothing.
  RemoveMiniGameFishEntity();
  MiniGameFishEntity& mermaid = *(world->miniGameFishEntity = NewMiniGameFishEntity());
  world->gameObjectSystem->AddSpineGameObject(mermaid);
  AddBaseMonoComponent(mermaid);
  return &mermaid;
}

void EntitySystem::RemoveFishEntity(Handle<FishEntity> fish) {
  // The objects are destroyed right away even if the list lets go of the fish later, so code that
  // still holds the fish can find its go handles null.
  world->fishEntitys.DelayRemove(fish);
  RemoveEntity(fish);
}

void EntitySystem::RemoveAwardBoxEntity(Handle<AwardBoxEntity> box) {
  world->awardBoxEntitys.DelayRemove(box);
  RemoveEntity(box);
}

void EntitySystem::RemoveEntity(Handle<Entity> entity) {
  // Passes over a null handle, so there need not be an entity left to remove.
  if (entity) GameObjectSystem::Remove(entity->go);
}

}  // namespace GamePlay
