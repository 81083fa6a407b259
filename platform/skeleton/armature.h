#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton.h"

namespace Platform {

/// One play of an animation on an armature. Its handles turn null once it has been replaced or has faded out.
struct ArmatureState : Trackable {
  ArmatureState(const SkeletonAnimation& animation, int playTimes)
      : animation(animation), playTimes(playTimes) {}

  bool IsCompleted() const { return playTimes > 0 && time >= double{animation.length} * playTimes; }
  bool IsPlaying() const { return !isStopped && !IsCompleted(); }

  const SkeletonAnimation& animation;
  int playTimes;  ///< 0 loops for ever.
  double time = 0;
  float weight = 1;
  float fadeRate = 0;  ///< Weight gained in a second; negative while fading out.
  bool isStopped = false;
};

/// A skeleton that plays one animation a given number of times, and can fade from one into the next.
class Armature : public Skeleton {
 public:
  /// Gets the name of the cue, or of the animation for the other notices.
  using Notice = Event<const std::string&>;
  using Skeleton::Skeleton;

  /// Replaces whatever plays. Without a name it resumes the last animation, or plays it again if it has
  /// ended.
  Handle<ArmatureState> Play(std::string_view name, int playTimes);
  Handle<ArmatureState> FadeIn(std::string_view name, float fadeSeconds, int playTimes);
  /// Holds every animation where it is.
  void Stop();
  /// The newest state of that animation, or null.
  Handle<ArmatureState> FindState(std::string_view name) const;

  /// Makes the slot show the attachment `name` where it would show its attachment number `index`; a negative
  /// index means the one that it shows now.
  void ReplaceAttachment(std::string_view slotName, std::string_view name, int index);

  /// One of "start", "loopComplete", "complete", "frameEvent" and "soundEvent".
  Notice& On(const std::string& noticeName) { return m_notices[noticeName]; }

  void CloneOnto(SceneObject& copy) const override;

  float timeScale = 1;

 private:
  struct Replacement {
    Slot* slot;
    const SkeletonData::Attachment* original;
    const SkeletonData::Attachment* shown;
  };

  void Animate(float seconds) override;
  void Advance(ArmatureState& state, float seconds);

  std::vector<Owned<ArmatureState>> m_states;  ///< Oldest first.
  std::vector<Replacement> m_replacements;
  std::map<std::string, Notice> m_notices;
};

/// The least that animates: one layer, on which one looping state plays at a time, named like its clip.
class Animator : public Skeleton {
 public:
  using Skeleton::Skeleton;

  /// Throws for an unknown state or layer.
  void Play(std::string_view state, int layer, float normalizedTime);
  /// What the layer plays: nothing before the first `Play`, else its one clip. Throws for an unknown layer.
  std::span<const SkeletonAnimation* const> CurrentClips(int layer) const;
  /// Cycles played of the layer's current state.
  float NormalizedTime(int layer) const;

  void CloneOnto(SceneObject& copy) const override;

 private:
  void Animate(float seconds) override;

  const SkeletonAnimation* m_clip = nullptr;
  double m_time = 0;
};

}  // namespace Platform
