#pragma once

#include "framework/prelude.h"
#include "platform/skeleton/track_skeleton.h"

namespace Keltrin {

/// The framework's short vocabulary for skeletons that play on tracks. Everything runs on track 0, and a key
/// frame lasts 1/30 s.
struct SpineHelper {
  using AnimCom = Handle<TrackSkeleton>;
  using Entry = Handle<TrackEntry>;
  using Listener = TrackSkeleton::Notice::Listener;
  using CustomListener = Delegate<Entry, const std::string&>;

  static constexpr std::string_view DefaultAnimName = "Idle";
  static constexpr int CurrTrack = 0;

  static float GetTimeByFrame(int keyFrameNum) { return static_cast<float>(keyFrameNum) * (1.0f / 30); }
  static AnimCom GetAnimCom(Handle<SceneObject> gameObject) {
    return gameObject->GetComponent<TrackSkeleton>();
  }
  static Handle<UiSkeleton> GetAnimUICom(Handle<SceneObject> gameObject) {
    return gameObject->GetComponent<UiSkeleton>();
  }

  // Playing

  /// Does nothing for an object without a skeleton.
  static void PlayDefaultAnim(Handle<SceneObject> gameObject);
  static Entry PlayDefaultAnim(AnimCom animCom) { return LoopPlayAnim(animCom, DefaultAnimName); }
  static Entry PlayAnim(AnimCom animCom, std::string_view animName);
  static Entry LoopPlayAnim(AnimCom animCom, std::string_view animName);
  /// After what is already set and queued.
  static Entry AddPlayAnim(AnimCom animCom, std::string_view animName);
  static Entry AddLoopPlayAnim(AnimCom animCom, std::string_view animName);
  /// From its start, with no blend from what played before.
  static Entry ClearPlayAnim(AnimCom animCom, std::string_view animName);

  static void PauseAnim(AnimCom animCom) { SetTimeScale(animCom, 0); }
  /// At normal speed, whatever the speed was before the pause.
  static void ResumePlayAnim(AnimCom animCom, [[maybe_unused]] int times = 1) { SetTimeScale(animCom, 1); }
  static void SetTimeScale(AnimCom animCom, float timeScale) { animCom->timeScale = timeScale; }
  static float GetAnimTimeScale(AnimCom animCom) { return animCom->timeScale; }

  static void SetToSetupPose(AnimCom animCom) { animCom->SetToSetupPose(); }
  static void ClearTracks(AnimCom animCom) { animCom->ClearTracks(); }
  static void ClearTrack(AnimCom animCom) { animCom->ClearTrack(CurrTrack); }
  static void ClearAnimPose(AnimCom animCom);

  static Entry GetCurrAnimTrack(AnimCom animCom) { return animCom->Current(CurrTrack); }
  static std::string GetCurrAnimName(AnimCom animCom) { return animCom->CurrentName(); }
  static bool IsPlayingAnim(AnimCom animCom, std::string_view animName);

  static void StopCurrAnimJumpToFrame(AnimCom animCom, float time) {
    JumpToTime(animCom, CurrTrack, time, true);
  }
  static void StopCurrAnimJumpToFrame(AnimCom animCom, int frame) {
    StopCurrAnimJumpToFrame(animCom, GetTimeByFrame(frame));
  }
  static Entry JumpToTime(AnimCom animCom, int trackNumber, float time, bool stop);
  static Entry JumpToTime(Entry trackEntry, float time, bool stop);

  // Notices, from all tracks

  static void AddStartEvent(AnimCom animCom, const Listener& listener) { animCom->onStart.Add(listener); }
  static void AddEndEvent(AnimCom animCom, const Listener& listener) { animCom->onEnd.Add(listener); }
  static void AddCompleteEvent(AnimCom animCom, const Listener& listener) {
    animCom->onComplete.Add(listener);
  }
  static void AddCustomEvent(AnimCom animCom, const CustomListener& listener) {
    animCom->onCue.Add(listener);
  }
  static void RemoveStartEvent(AnimCom animCom, const Listener& listener) {
    animCom->onStart.Remove(listener);
  }
  static void RemoveEndEvent(AnimCom animCom, const Listener& listener) { animCom->onEnd.Remove(listener); }
  static void RemoveCompleteEvent(AnimCom animCom, const Listener& listener) {
    animCom->onComplete.Remove(listener);
  }
  static void RemoveCustomEvent(AnimCom animCom, const CustomListener& listener) {
    animCom->onCue.Remove(listener);
  }

  // Looks

  static bool GetFlipX(AnimCom animCom) { return animCom->scaleX == -1; }
  static void SetFlipX(AnimCom animCom, bool isFlipX) { animCom->scaleX = isFlipX ? -1 : 1; }
  static Handle<Renderer> GetRenderer(AnimCom animCom) { return animCom; }
  static void EnabledRenderer(AnimCom animCom, bool enabled) { animCom->isShown = enabled; }
  static int GetSortingOrder(AnimCom animCom) { return animCom->sortingOrder; }
  static void SetSortingOrder(AnimCom animCom, int sortingOrder) { animCom->sortingOrder = sortingOrder; }
  /// Of the object's own renderer, if it has one.
  static void SetSortingOrder(Handle<SceneObject> gameObject, int sortingOrder);
  /// Of every renderer on the object and its active descendants.
  static void SetAllSortingOrder(Handle<SceneObject> gameObject, int sortingOrder);

  static void SetColor(AnimCom animCom, Color color) { animCom->color = color; }
  /// Also makes the tint white.
  static void SetColorAlpha(AnimCom animCom, float alpha) {
    animCom->color = Color::White().WithAlpha(alpha);
  }
  static void SetRawColorAlpha(AnimCom animCom, float alpha) { animCom->color.a = alpha; }
  static void SetSkin(AnimCom animCom, std::string skinName) { animCom->SetSkin(std::move(skinName)); }
  /// Also puts the slots in their setup pose.
  static void SwitchSkin(AnimCom animCom, std::string skinName);
  static void SetAttachment(AnimCom animCom, std::string_view slotName, std::string_view attachmentName);

  // Bones as scene objects

  static Handle<SkeletonRig> AddSkeletonUtility(AnimCom animCom);
  /// The root of one follower object a bone.
  static Handle<SceneObject> SkeletonSpawnHierarchy(AnimCom animCom);
  static Handle<BoneFollower> AddSkeletonUtilityBone(AnimCom animCom);
  static Handle<BoneConstraint> AddSkeletonUtilityConstraint(AnimCom animCom);
};

}  // namespace Keltrin
