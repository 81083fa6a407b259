/*
 * Carries out the track-based calls by driving the skeleton component and the entries it returns.
 * Set calls take over the track, while queue calls line up behind it. Jumps work on one entry, and
 * looks are written straight to the skeleton or to renderers.
 */
#include "framework/presentation/animation/spine_helper.h"

namespace Keltrin {

using Entry = SpineHelper::Entry;

void SpineHelper::PlayDefaultAnim(Handle<SceneObject> gameObject) {
  if (const AnimCom animCom = GetAnimCom(gameObject)) PlayDefaultAnim(animCom);
}

Entry SpineHelper::PlayAnim(AnimCom animCom, std::string_view animName) {
  return animCom->SetAnimation(CurrTrack, animName, false);
}

Entry SpineHelper::LoopPlayAnim(AnimCom animCom, std::string_view animName) {
  return animCom->SetAnimation(CurrTrack, animName, true);
}

Entry SpineHelper::AddPlayAnim(AnimCom animCom, std::string_view animName) {
  return animCom->QueueAnimation(CurrTrack, animName, false);
}

Entry SpineHelper::AddLoopPlayAnim(AnimCom animCom, std::string_view animName) {
  return animCom->QueueAnimation(CurrTrack, animName, true);
}

// The track must be emptied before the clip is set; the other way round would clear the new clip
// as well.
Entry SpineHelper::ClearPlayAnim(AnimCom animCom, std::string_view animName) {
  ClearTrack(animCom);
  return PlayAnim(animCom, animName);
}

// Clears every track, whereas ClearPlayAnim clears only CurrTrack.
void SpineHelper::ClearAnimPose(AnimCom animCom) {
  SetToSetupPose(animCom);
  ClearTracks(animCom);
}

// The entry is checked first, so an empty track gives false whatever name is asked for.
bool SpineHelper::IsPlayingAnim(AnimCom animCom, std::string_view animName) {
  return GetCurrAnimTrack(animCom) && GetCurrAnimName(animCom) == animName;
}

Entry SpineHelper::JumpToTime(AnimCom animCom, int trackNumber, float time, bool stop) {
  return JumpToTime(animCom->Current(trackNumber), time, stop);
}

// A null entry, as from a track with nothing on it, is passed back as null and nothing changes.
Entry SpineHelper::JumpToTime(Entry trackEntry, float time, bool stop) {
  if (!trackEntry) return {};
  trackEntry->trackTime = time;
  // Freezes this entry alone. ResumePlayAnim sets the skeleton's own time scale, so it does not
  // undo this 0.
  if (stop) trackEntry->timeScale = 0;
  return trackEntry;
}

void SpineHelper::SetSortingOrder(Handle<SceneObject> gameObject, int sortingOrder) {
  if (const auto renderer = gameObject->GetComponent<Renderer>()) renderer->sortingOrder = sortingOrder;
}

// Gives all of them the same number, so differences between them are lost: orders 3 and 5 both
// become 10.
void SpineHelper::SetAllSortingOrder(Handle<SceneObject> gameObject, int sortingOrder) {
  for (const auto& renderer : gameObject->GetComponentsInChildren<Renderer>())
    renderer->sortingOrder = sortingOrder;
}

// The skin goes in first, so that the slots are reset with the new one in place.
void SpineHelper::SwitchSkin(AnimCom animCom, std::string skinName) {
  SetSkin(animCom, std::move(skinName));
  animCom->SetSlotsToSetupPose();
}

void SpineHelper::SetAttachment(AnimCom animCom, std::string_view slotName, std::string_view attachmentName) {
  animCom->SetAttachment(slotName, attachmentName);
}

Handle<SkeletonRig> SpineHelper::AddSkeletonUtility(AnimCom animCom) {
  return animCom->Object().AddComponent<SkeletonRig>();
}

// Adds a rig at each call, without looking for one already there, because the rig is what spawns
// the objects.
Handle<SceneObject> SpineHelper::SkeletonSpawnHierarchy(AnimCom animCom) {
  return AddSkeletonUtility(animCom)->SpawnHierarchy();
}

Handle<BoneFollower> SpineHelper::AddSkeletonUtilityBone(AnimCom animCom) {
  return animCom->Object().AddComponent<BoneFollower>();
}

Handle<BoneConstraint> SpineHelper::AddSkeletonUtilityConstraint(AnimCom animCom) {
  return animCom->Object().AddComponent<BoneConstraint>();
}

}  // namespace Keltrin
