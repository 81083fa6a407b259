/*
 * Passes play-by-count requests on to the armature component and returns the state it gives back.
 * The overloads that take a scene object first look up its armature, then forward to the overload
 * for the component.
 */
#include "framework/presentation/animation/dragon_bones_helper.h"

#include "framework/presentation/animation/spine_helper.h"

namespace Keltrin {

using State = DragonBonesHelper::State;

// Borrowed from SpineHelper so that both helpers share one frame length: frame 15 gives 15 *
// (1/30) = 0.5 s.
float DragonBonesHelper::GetTimeByFrame(int keyFrameNum) { return SpineHelper::GetTimeByFrame(keyFrameNum); }

void DragonBonesHelper::PlayDefaultAnim(Handle<SceneObject> gameObject) {
  if (const ArmatureCom com = gameObject->GetComponent<Armature>()) PlayDefaultAnim(com);
}

State DragonBonesHelper::PlayAnim(ArmatureCom com, std::string_view animName, int times) {
  return com->Play(animName, times);
}

State DragonBonesHelper::FadeInPlayAnim(ArmatureCom com, std::string_view animName, int times) {
  return com->FadeIn(animName, FadeInTime, times);
}

// Has to pass LoopTimes, since leaving the count out would play the clip once.
State DragonBonesHelper::LoopFadeInPlayAnim(ArmatureCom com, std::string_view animName) {
  return FadeInPlayAnim(com, animName, LoopTimes);
}

// A name without a state gives false, since the null check comes before the state is asked.
bool DragonBonesHelper::IsPlayingAnim(ArmatureCom com, std::string_view animName) {
  const State state = GetAnimState(com, animName);
  return state && state->IsPlaying();
}

// False can mean still running or no state of that name; the result does not tell the two apart.
bool DragonBonesHelper::IsCompletedPlayingAnim(ArmatureCom com, std::string_view animName) {
  const State state = GetAnimState(com, animName);
  return state && state->IsCompleted();
}

void DragonBonesHelper::SetSortingOrder(Handle<SceneObject> gameObject, int sortingOrder) {
  if (const ArmatureCom com = gameObject->GetComponent<Armature>()) SetSortingOrder(com, sortingOrder);
}

void DragonBonesHelper::DeleteAnim(Handle<SceneObject> gameObject) {
  if (const ArmatureCom com = gameObject->GetComponent<Armature>()) DeleteAnim(com);
}

// Null both for an unknown slot and for a slot without an object.
Handle<SceneObject> DragonBonesHelper::GetSlotGameObject(ArmatureCom com, std::string_view slotName) {
  const Skeleton::Slot* slot = GetSlot(com, slotName);
  return slot ? slot->object : nullptr;
}

void DragonBonesHelper::ReplaceSelfSlotDisplay(ArmatureCom com, std::string_view slotName,
                                               std::string_view displayName, int displayIndex) {
  com->ReplaceAttachment(slotName, displayName, displayIndex);
}

}  // namespace Keltrin
