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

template <class T>
Handle<T> Attach(Entity& entity) {
  const Handle<T> component = entity.go.gameObject->AddComponent<T>();
  component->New(&entity);
  return component;
}

}  // namespace

void GameObjectSystem::AddSpineGameObject(Entity& entity) {
  LoadGameObject(entity);
  Place(entity, false);
  entity.go.spine = SpineHelper::GetAnimCom(entity.go.gameObject->Child(0));
  entity.go.spine->sortingOrder = entity.sortingOrder.value;
}

void GameObjectSystem::AddSpriteGameObject(Entity& entity) {
  // A pooled fish keeps its name. Its template is made from its picture alone, which has no tag to give it.
  if (!entity.go.gameObject) LoadGameObject(entity);
  entity.go.gameObject->tag = entity.asset.tag;
  Place(entity, false);
  entity.go.spriteRenderer = entity.go.gameObject->GetComponent<SpriteRenderer>();
  entity.go.spriteRenderer->sortingOrder = entity.sortingOrder.value;
}

void GameObjectSystem::AddPrefabGameObject(Entity& entity) {
  LoadGameObject(entity);
  Place(entity, true);
}

void GameObjectSystem::LoadGameObject(Entity& entity) {
  entity.go.gameObject = world->loader->SyncLoadGameObject(entity.asset.assetPath);
  entity.go.gameObject->name = entity.asset.assetPath + "_Entity";
  entity.go.gameObject->tag = entity.asset.tag;
}

void GameObjectSystem::Place(Entity& entity, bool keepWorldPlacement) {
  GameObjectComponent& go = entity.go;
  go.rootGo = SceneObject::Create(std::to_string(entity.entityType) + "_EntityRoot", world->root);
  go.gameObject->SetParent(go.rootGo, keepWorldPlacement);
  go.rootGo->SetLocalPosition(entity.position.pos);
  go.gameObject->SetLocalScale(entity.position.scale);
}

void GameObjectSystem::Remove(GameObjectComponent& go) {
  if (go.rootGo) go.rootGo->Destroy();
  go.rootGo = go.gameObject = nullptr;
  go.spriteRenderer = nullptr;
  go.spine = nullptr;
}

void GameObjectSystem::SetSortingOrderToTop(const GameObjectComponent& go) {
  go.gameObject->AddComponent<SortingGroup>()->sortingOrder = 1;
}

void EntitySystem::EnterScene() {
  AddFishermanEntity();
  AddFishhookEntity();
  AddDriftBottleEntity();
}

void EntitySystem::AddFishermanEntity() {
  FishermanEntity& man = *(world->fishermanEntity = Make<FishermanEntity>());
  man.position.pos = {0, -2.28f, 0};
  world->gameObjectSystem->AddSpineGameObject(man);
  man.mono = Attach<MonoComponent>(man);
  man.go.spine->sortingOrder = -5;
  PropertyComponent& cast = man.property;
  cast.rpoeDownTime = CommonVOStatic::rpoeDownTime;
  cast.downTime = CommonVOStatic::downTime;
  cast.downEndWaitTime = CommonVOStatic::downEndWaitTime;
  cast.normalUpSpeed = CommonVOStatic::normalUpSpeed;
  cast.fullUpTime = CommonVOStatic::fullUpTime;
  cast.fishRotateTime = CommonVOStatic::fishRotateTime;
  cast.fullFishRotateTimeScale = CommonVOStatic::fullFishRotateTimeScale;
  cast.getFishRotateTime = CommonVOStatic::getFishRotateTime;
  cast.getFishMoveTime = CommonVOStatic::getFishMoveTime;
  SpineHelper::LoopPlayAnim(man.go.spine, Prefs().IsGoldHook() ? "idle2" : "idle1");

  SetBoat();
  AddScenery("Skeleton/water_01", {0, 1.28f}, -6, "play");
  AddScenery("Skeleton/wave", {0, -0.84f}, SortingOrderDef::WaterRipple, "play");
  const Handle<SceneObject> ripples = world->loader->SyncLoadGameObject("Effect/eff_ShiningRipples");
  ripples->SetParent(man.go.rootGo, false);
  ripples->SetLocalPosition({0, -0.92f, 0});
  SpineHelper::SetAllSortingOrder(ripples, SortingOrderDef::WaterRipple + 1);
  AddScenery("Skeleton/sunshine", {0.51f, -3.14f}, SortingOrderDef::WaterRipple + 2, "play");
}

void EntitySystem::SetBoat() {
  const Handle<TrackSkeleton> boat = AddScenery("Skeleton/boat", {0.59f, -0.32f}, -4, "idle");
  const Handle<SceneObject> seat = SpineHelper::SkeletonSpawnHierarchy(boat)->Find("boat/Fisherman");
  world->fishermanEntity->go.gameObject->AddComponent<FollowTransform>()->target = seat;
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
  FishhookEntity& hook = *(world->fishhookEntity = Make<FishhookEntity>());
  world->gameObjectSystem->AddPrefabGameObject(hook);
  hook.mono = Attach<MonoComponent>(hook);
  hook.fishhookMBehaviour = hook.go.gameObject->AddComponent<FishhookMBehaviour>();
  hook.fishhookMBehaviour->Init(world);
}

void EntitySystem::AddDriftBottleEntity() {
  DriftBottleEntity& bottle = *(world->driftBottleEntity = Make<DriftBottleEntity>());
  world->gameObjectSystem->AddPrefabGameObject(bottle);
  bottle.mono = Attach<MonoComponent>(bottle);
  Attach<ColliderMonoComponent>(bottle);
  Attach<InputMonoComponent>(bottle);
}

Handle<FishEntity> EntitySystem::AddFishEntity(int depth, bool isFar, int configDepthId, bool isCoinFishRoot,
                                               VORef<FishVO> fishVO, Handle<SceneObject> gameObject) {
  const Owned<FishEntity> fish = Make<FishEntity>(fishVO);
  FishPropertyComponent& place = fish->fishProperty;
  place.depth = depth;
  place.isFar = isFar;
  place.configDepthId = configDepthId;
  place.isCoinFishRoot = isCoinFishRoot;
  fish->go.gameObject = gameObject;
  world->gameObjectSystem->AddSpriteGameObject(*fish);
  fish->mono = Attach<MonoComponent>(*fish);
  fish->colliderMono = Attach<ColliderMonoComponent>(*fish);
  world->fishEntitys.DelayAdd(fish);
  return fish;
}

Handle<AwardBoxEntity> EntitySystem::AddAwardBoxEntity() {
  const Owned<AwardBoxEntity> box = Make<AwardBoxEntity>();
  world->gameObjectSystem->AddSpriteGameObject(*box);
  box->mono = Attach<MonoComponent>(*box);
  Attach<ColliderMonoComponent>(*box);
  world->awardBoxEntitys.DelayAdd(box);
  return box;
}

Handle<MiniGameFishEntity> EntitySystem::AddMiniGameFishEntity() {
  RemoveMiniGameFishEntity();
  MiniGameFishEntity& mermaid = *(world->miniGameFishEntity = Make<MiniGameFishEntity>());
  world->gameObjectSystem->AddSpineGameObject(mermaid);
  mermaid.mono = Attach<MonoComponent>(mermaid);
  return &mermaid;
}

void EntitySystem::RemoveFishEntity(Handle<FishEntity> fish) {
  world->fishEntitys.DelayRemove(fish);
  RemoveEntity(fish);
}

void EntitySystem::RemoveAwardBoxEntity(Handle<AwardBoxEntity> box) {
  world->awardBoxEntitys.DelayRemove(box);
  RemoveEntity(box);
}

void EntitySystem::RemoveEntity(Handle<Entity> entity) {
  if (entity) GameObjectSystem::Remove(entity->go);
}

}  // namespace GamePlay
