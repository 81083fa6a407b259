/*
 * Gives callers one set of short calls over an armature, so they need not know its fields or
 * notice names. Play calls come down to a clip name and a count, and return a state that can also
 * be looked up later by name. Nothing is stored here: speed, flip and sorting order live on the
 * armature itself, so a change is seen by everyone who holds it.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/skeleton/armature.h"

namespace Keltrin {

/// The framework's short vocabulary for skeletons that play by count. A count of 0 loops, and a key frame
/// lasts 1/30 s. The operations on a scene object do nothing when it has no armature.
struct DragonBonesHelper {
  using ArmatureCom = Handle<Armature>;
  using State = Handle<ArmatureState>;
  using Listener = Armature::Notice::Listener;

  static constexpr std::string_view DefaultAnimName = "Idle";
  static constexpr float FadeInTime = 0.1f;
  static constexpr int PlayOnceTimes = 1;
  static constexpr int LoopTimes = 0;

  static float GetTimeByFrame(int keyFrameNum);

  static void PlayDefaultAnim(Handle<SceneObject> gameObject);
  // Loops, unlike a plain PlayAnim call, whose count defaults to one run.
  static State PlayDefaultAnim(ArmatureCom com) { return LoopPlayAnim(com, DefaultAnimName); }
  static State PlayAnim(ArmatureCom com, std::string_view animName, int times = PlayOnceTimes);
  static State LoopPlayAnim(ArmatureCom com, std::string_view animName) {
    return PlayAnim(com, animName, LoopTimes);
  }
  static State FadeInPlayAnim(ArmatureCom com, std::string_view animName, int times = PlayOnceTimes);
  static State LoopFadeInPlayAnim(ArmatureCom com, std::string_view animName);
  static void StopAnim(ArmatureCom com) { com->Stop(); }
  // Passes an empty name instead of a clip's. The count has no default here, so the caller must
  // choose it: 0 loops, 2 asks for two runs.
  static void ContinuePlayAnim(ArmatureCom com, int times) { com->Play({}, times); }

  // Null when there is no such state, so check the result before using it, as IsPlayingAnim does.
  static State GetAnimState(ArmatureCom com, std::string_view animName) { return com->FindState(animName); }
  static bool IsPlayingAnim(ArmatureCom com, std::string_view animName);
  static bool IsCompletedPlayingAnim(ArmatureCom com, std::string_view animName);

  static float GetAnimTimeScale(ArmatureCom com) { return com->timeScale; }
  // Set on the armature, not on one state, so it is not a setting of a single clip.
  static void SetAnimTimeScale(ArmatureCom com, float timeScale) { com->timeScale = timeScale; }
  // Any negative scale counts as flipped, so -0.5 gives true and 0 gives false.
  static bool GetFlipX(ArmatureCom com) { return com->scaleX < 0; }
  // Writes exactly 1 or -1, so another size on this axis is not kept: a scaleX of 2 becomes -1
  // when flipped, not -2.
  static void SetFlipX(ArmatureCom com, bool isFlipX) { com->scaleX = isFlipX ? -1 : 1; }
  static int GetSortingOrder(ArmatureCom com) { return com->sortingOrder; }
  static void SetSortingOrder(ArmatureCom com, int sortingOrder) { com->sortingOrder = sortingOrder; }
  static void SetSortingOrder(Handle<SceneObject> gameObject, int sortingOrder);

  /// Destroys the armature's whole object.
  static void DeleteAnim(ArmatureCom com) { com->Object().Destroy(); }
  // The object must not be null, because it is asked for its armature without a check; the same
  // holds for the other overloads that take one.
  static void DeleteAnim(Handle<SceneObject> gameObject);

  // The Add and Remove calls of a pair must use the same notice text, or a listener would be
  // looked for under a notice it was never added to.
  static void AddStartEvent(ArmatureCom com, const Listener& l) { com->On("start").Add(l); }
  static void AddLoopCompleteEvent(ArmatureCom com, const Listener& l) { com->On("loopComplete").Add(l); }
  static void AddCompleteEvent(ArmatureCom com, const Listener& l) { com->On("complete").Add(l); }
  static void AddFrameEvent(ArmatureCom com, const Listener& l) { com->On("frameEvent").Add(l); }
  static void AddSoundEvent(ArmatureCom com, const Listener& l) { com->On("soundEvent").Add(l); }
  static void RemoveStartEvent(ArmatureCom com, const Listener& l) { com->On("start").Remove(l); }
  static void RemoveLoopCompleteEvent(ArmatureCom com, const Listener& l) {
    com->On("loopComplete").Remove(l);
  }
  static void RemoveCompleteEvent(ArmatureCom com, const Listener& l) { com->On("complete").Remove(l); }
  static void RemoveFrameEvent(ArmatureCom com, const Listener& l) { com->On("frameEvent").Remove(l); }
  static void RemoveSoundEvent(ArmatureCom com, const Listener& l) { com->On("soundEvent").Remove(l); }

  /// Null when there is none of that name; valid as long as the armature.
  static Skeleton::Slot* GetSlot(ArmatureCom com, std::string_view slotName) {
    return com->FindSlot(slotName);
  }
  static Skeleton::Bone* GetBone(ArmatureCom com, std::string_view boneName) {
    return com->FindBone(boneName);
  }
  /// Null unless the slot shows a scene object.
  static Handle<SceneObject> GetSlotGameObject(ArmatureCom com, std::string_view slotName);
  static void ReplaceSelfSlotDisplay(ArmatureCom com, std::string_view slotName, std::string_view displayName,
                                     int displayIndex);
};

}  // namespace Keltrin
