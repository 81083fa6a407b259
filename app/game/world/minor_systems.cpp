/*
 * Holds the smaller systems of the world. Casts may bring a drift bottle, a tap on it asks for the
 * award box, and collecting the reward hides it again. Fish on a tween are taken out of the world
 * when their move ends. The last part sets up a trigger on an object and hands its contacts to a
 * check that picks out what can be caught.
 */
#include "app/game/world/minor_systems.h"

#include "app/game/main/logic_help.h"
#include "app/game/world/entity_system.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/util/log_util.h"
#include "platform/input/collider.h"
#include "platform/tween/object_tweens.h"

namespace GamePlay {

void DriftBottleSystem::Init() {
  Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingStart,
         {this, &DriftBottleSystem::OnFishingStart});
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::GetBottleReward,
         {this, &DriftBottleSystem::OnGetBottleReward});
}

void DriftBottleSystem::InitDriftBottle() {
  if (Prefs().HasDriftBottle()) CreateDriftBottle();
}

void DriftBottleSystem::OnFishingStart() {
  // While a bottle is waiting, casts are neither counted nor drawn for.
  if (Prefs().HasDriftBottle()) return;
  const DriftVOModel& chances = DriftVOModel::Instance();
  // The count is raised first, so the first cast uses row 1 and each cast without a bottle moves
  // on to the next row's chance.
  if (LogicHelp::GetResultByChance(chances.GetVO(++m_currFishingCount)->chance)) CreateDriftBottle();
  // With a last row of 5, the fifth cast sets the count back to 0 and the sixth uses row 1 again.
  if (m_currFishingCount >= chances.GetLastVOId()) m_currFishingCount = 0;
}

void DriftBottleSystem::CreateDriftBottle() {
  // `InitDriftBottle` comes here too, for a bottle from an earlier start; the flag is then set
  // already and writing it again changes nothing.
  Prefs().SetHasDriftBottle(true);
  world->driftBottleEntity->go.gameObject->SetActive(true);
  LogUtil::LogFormat("[DriftBottleSystem]得到漂流瓶: {0}", m_currFishingCount);
}

void DriftBottleSystem::ClickDriftBottle() {
  // The bottle stays in view and in the preferences until `OnGetBottleReward`.
  SendGame(GamePlayMsg::GetAwardBox);
  LogUtil::Log("[DriftBottleSystem]点击漂流瓶");
}

void DriftBottleSystem::OnGetBottleReward() {
  Prefs().SetHasDriftBottle(false);
  m_currFishingCount = 0;
  world->driftBottleEntity->go.gameObject->SetActive(false);
}

void InputSystem::ClickEntity(const InputMonoComponent& inputMono) {
  if (inputMono.entity->entityType == EntityType::DriftBottle) world->driftBottleSystem->ClickDriftBottle();
}

Tween MoveSystem::MoveAction(const Owned<MoveActionComponent>& moveAction) {
  // From (0, 0) to (6, 8) is 10 units, which at a speed of 2 takes 5 seconds. The speed must be
  // above zero.
  const float seconds = glm::distance(moveAction->startPos, moveAction->endPos) / moveAction->speed;
  Add(moveAction);
  // The callback holds a handle and not an owner, so the tween that the component stores does not
  // own the component in turn.
  return moveAction->tweener =
             Tweens::LocalMove(moveAction->entity->go.rootGo, moveAction->startPos, seconds)
                 .OnComplete({this, [this, moveAction = Handle<MoveActionComponent>(moveAction)] {
                                OnMoveEnd(moveAction);
                              }});
}

void MoveSystem::OnMoveEnd(Handle<MoveActionComponent> moveAction) {
  Remove(moveAction);
  const Handle<FishEntity> fish = moveAction->entity.As<FishEntity>();
  fish->moveAction = nullptr;  // The list keeps the component until its next apply.
  world->entitySystem->RemoveFishEntity(fish);
}

Handle<MonoComponent> CollisionSystem::FishhookActionTriggerEnter(SceneObject& collision,
                                                                  Handle<FishhookEntity>) const {
  // Contacts count only in the `Fishing` state, so those in the idle, lowering and finishing
  // states give null. So does a passive object without a `MonoComponent`.
  const bool isFishing = world->fishermanEntity->fishingAction.actionType == FishingActionType::Fishing;
  if (!isFishing || collision.tag != TagType::Passive) return nullptr;
  return collision.GetComponent<MonoComponent>();
}

// Set `colliderType` before this call: the collider is made here, once, and a later change has no
// effect.
void RigidbodyMBehaviour::Init(Handle<FishhookEntity> hook) {
  e = hook;
  SetComponent();
}

void RigidbodyMBehaviour::SetComponent() {
  const Handle<Collider> collider = colliderType == ColliderType::Box
                                        ? Handle<Collider>(Object().AddComponent<BoxCollider2D>())
                                        : Object().AddComponent<CircleCollider2D>();
  collider->isTrigger = true;
  Object().AddComponent<Rigidbody2D>();
}

void RigidbodyMBehaviour::OnTriggerEnter(SceneObject& other) {
  if (GamePlayWorld::Instance) GamePlayWorld::Instance->collisionSystem->FishhookActionTriggerEnter(other, e);
}

}  // namespace GamePlay
