#pragma once

#include "framework/prelude.h"
#include "platform/skeleton/armature.h"

namespace Keltrin {

/// The framework's short vocabulary for the animator: it plays and reads one layer, and of that layer's clips
/// the first.
struct AnimUtil {
  static constexpr int defaultLayer = 0;
  static constexpr std::size_t defaultIdx = 0;
  static constexpr float defaultNormalizedTime = 0;

  static void PlayAnim(Handle<Animator> animator, std::string_view animName) {
    animator->Play(animName, defaultLayer, defaultNormalizedTime);
  }

  static bool IsPlayingAnim(Handle<Animator> animator, std::string_view animName) {
    const auto clips = animator->CurrentClips(defaultLayer);
    return clips.size() > defaultIdx && clips[defaultIdx]->name == animName;
  }

  /// 1 for each completed cycle.
  static float GetCurAnimProgress(Handle<Animator> animator) {
    return animator->NormalizedTime(defaultLayer);
  }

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
