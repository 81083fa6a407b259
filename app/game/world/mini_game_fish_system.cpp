/*
 * Leads the mermaid through a mini game. The game's show message is passed to the screens' bus,
 * and the answer to it there creates her below the hook and runs a sequence of two moves. When the
 * sequence ends, the pull game starts and the hook is given her object. A lost pull sends her
 * diving, and the lost game is reported only when the dive is over.
 */
#include "app/game/world/mini_game_fish_system.h"

#include "app/game/main/logic_help.h"
#include "app/game/world/entity_system.h"
#include "app/game/world/fishhook_behaviour.h"
#include "framework/presentation/animation/spine_helper.h"
#include "platform/tween/object_tweens.h"

namespace GamePlay {

namespace {
// She starts 3 units below the hook, rises to 0.2 below it in 0.2 seconds, and covers the rest in
// the half second of the dash.
constexpr Vec3 kStartOffset{0, -3, 0};
constexpr Vec3 kBelowHook{0, -0.2f, 0};
constexpr float kApproachSeconds = 0.2f;
constexpr float kDashSeconds = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kEscapeSeconds = 2;
constexpr float kEscapeDepth = 18;
}  // namespace

void MiniGameFishSystem::Init() {
  UICtrlDispatcher& ui = UICtrlDispatcher::Instance();
  Listen(ui, UICtrlMsg::ShowMiniGameFish, {this, &MiniGameFishSystem::OnShowMiniGameFish});
  Listen(ui, UICtrlMsg::FinishPullGame, {this, &MiniGameFishSystem::OnFinishPullGame});
  Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingMiniGameShow,
         {this, &MiniGameFishSystem::ShowFish});
  Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingClosedHook,
         {this, &MiniGameFishSystem::OnFishingClosedHook});
}

void MiniGameFishSystem::ShowFish() { SendUI(UICtrlMsg::ShowMiniGameFish); }

void MiniGameFishSystem::OnShowMiniGameFish() {
  if (!LogicConst::isMiniGame) return;
  m_entity = world->entitySystem->AddMiniGameFishEntity();
  m_entity->go.rootGo->SetPosition(LogicHelp::GetHookPos() + kStartOffset);
  // Each step gives its `InvokeComplete` to the end of its tween, so the dash waits for the rise
  // and `OnFinish` waits for the dash. A step that never called it would leave her stuck there.
  m_approach = Make<TaskSequence>(Action{this, &MiniGameFishSystem::OnFinish});
  m_approach->Add({this, &MiniGameFishSystem::MoveFish}).Add({this, &MiniGameFishSystem::PlayDash}).Run();
}

void MiniGameFishSystem::MoveFish(const Owned<TaskProcedure>& step) {
  OnPlayFinish();
  // The target is worked out once, as the step begins; `PlayDash` asks for the hook's position
  // again.
  Tweens::Move(m_entity->go.rootGo, LogicHelp::GetHookPos() + kBelowHook, kApproachSeconds)
      .OnComplete({step.get(), &TaskProcedure::InvokeComplete});
}

void MiniGameFishSystem::PlayDash(const Owned<TaskProcedure>& step) {
  SpineHelper::PlayAnim(m_entity->go.spine, "Dash");
  // When the dash animation has played through, she goes back to the "Hooked" loop.
  SpineHelper::AddCompleteEvent(m_entity->go.spine, {this, &MiniGameFishSystem::OnPlayFinish});
  Tweens::Move(m_entity->go.rootGo, LogicHelp::GetHookPos(), kDashSeconds)
      .OnComplete({step.get(), &TaskProcedure::InvokeComplete});
}

void MiniGameFishSystem::OnPlayFinish() { SpineHelper::LoopPlayAnim(m_entity->go.spine, "Hooked"); }

void MiniGameFishSystem::OnFinish() {
  SendUI(UICtrlMsg::StartPullGame);
  SendGame(GamePlayMsg::FishingMiniGameStart);
  world->fishhookEntity->fishhookMBehaviour->SetMiniGameFishToHook(m_entity->go.rootGo);
  // The same target and method as `PlayDash` added, so later completions no longer restart the
  // loop.
  SpineHelper::RemoveCompleteEvent(m_entity->go.spine, {this, &MiniGameFishSystem::OnPlayFinish});
}

void MiniGameFishSystem::OnFinishPullGame(const Payload& isWon) {
  // A win asks nothing of her here, and she stays where the hook has her.
  if (isWon.As<bool>() || !m_entity) return;
  const Handle<SceneObject> mermaid = m_entity->go.rootGo;
  // Under the world's root she no longer moves with what held her, so the dive follows its own
  // path.
  mermaid->SetParent(world->root);
  OnPlayFinish();
  Tweens::Rotate(mermaid, {0, 0, -180}, kTurnSeconds);
  // From a height of -30 she goes to -48 in 2 seconds. The tween is kept because
  // `OnFishingClosedHook` must be able to tell that she is still diving.
  m_escape = Tweens::Move(mermaid, mermaid->Position() - Vec3(0, kEscapeDepth, 0), kEscapeSeconds)
                 .OnComplete({this, [this] {
                                // Sent while she still exists; `FishingSystem` passes the loss on
                                // to the hook, and then she is removed.
                                SendGame(GamePlayMsg::FishingMiniGameEnd, false);
                                world->entitySystem->RemoveMiniGameFishEntity();
                              }});
}

void MiniGameFishSystem::OnFishingClosedHook() {
  // One who was won is flying off with the catch, and one who is diving away ends her game herself, however
  // soon the hook came up; any other has no cast left to end.
  if (!LogicConst::catchFish && !m_escape.IsActive()) world->entitySystem->RemoveMiniGameFishEntity();
}

}  // namespace GamePlay
