#pragma once

#include "framework/prelude.h"
#include "platform/skeleton/armature.h"

namespace Keltrin {

/// The framework's short vocabulary for the animator, which has one layer with one clip playing.
struct AnimUtil {
  static constexpr float defaultNormalizedTime = 0;

  static void PlayAnim(Handle<Animator> animator, std::string_view animName) {
    animator->Play(animName, defaultNormalizedTime);
  }

  static bool IsPlayingAnim(Handle<Animator> animator, std::string_view animName) {
    return animator->CurrentClip() && animator->CurrentClip()->name == animName;
  }

  /// 1 for each completed cycle.
  static float GetCurAnimProgress(Handle<Animator> animator) { return animator->NormalizedTime(); }

  /// Seconds to a key frame of a clip with `animRate` frames a second.
  static float GetAnimTimeByAnimFrame(int keyFrame, float animRate) {
    return 1 / animRate * static_cast<float>(keyFrame) * 30 * (1.0f / 30);
  }

  /// 0 when there is no such animator or clip.
  static float GetClipLength(Handle<Animator> animator, std::string_view clipName) {
    const SkeletonAnimation* clip = animator ? animator->Data().FindAnimation(clipName) : nullptr;
    return clip ? clip->length : 0;
  }
};

}  // namespace Keltrin
