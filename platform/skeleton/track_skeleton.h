#pragma once

#include <deque>
#include <vector>

#include "platform/skeleton/skeleton.h"

namespace Platform {

/// One animation set or queued on a track. Its handles turn null once it has been replaced or cleared.
struct TrackEntry : Trackable {
  TrackEntry(const SkeletonAnimation& animation, int track, bool isLooping)
      : animation(animation), track(track), isLooping(isLooping) {}

  const SkeletonAnimation& animation;
  const int track;
  const bool isLooping;
  double trackTime = 0;  ///< Seconds played; it runs on past the end.
  float timeScale = 1;
};

/// A skeleton whose animations play on numbered tracks, each with a queue. The tracks' movements add up, and
/// one animation blends briefly into the next. An animation that has ended holds its last pose.
class TrackSkeleton : public Skeleton {
 public:
  using Notice = Event<Handle<TrackEntry>>;
  using Skeleton::Skeleton;

  /// Replaces what plays and waits on the track. Throws for an unknown animation.
  Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool isLooping);
  /// Plays once the animation before it has finished its current cycle.
  Handle<TrackEntry> QueueAnimation(int track, std::string_view name, bool isLooping);
  /// The figure keeps the pose it has.
  void ClearTrack(int track);
  void ClearTracks();

  /// Null when the track is empty.
  Handle<TrackEntry> Current(int track) const;
  /// Of track 0; empty when nothing is set there.
  std::string CurrentName() const;

  void CloneOnto(SceneObject& copy) const override;

  float timeScale = 1;
  Notice onStart;
  Notice onComplete;  ///< At the end of each cycle.
  Notice onEnd;       ///< It was replaced or cleared.
  Event<Handle<TrackEntry>, const std::string&> onCue;

 protected:
  void CopyPlayingTo(TrackSkeleton& clone) const;

 private:
  struct Track {
    Owned<TrackEntry> current;
    std::deque<Owned<TrackEntry>> queue;
    const SkeletonAnimation* fading = nullptr;  ///< The animation before, held at `fadingTime`.
    float fadingTime = 0;
    float blend = 1;
  };

  void Animate(float seconds) override;
  void Advance(Track& track, float seconds);
  void Begin(Track& track, Owned<TrackEntry> entry);
  Track& TrackAt(int index);

  std::deque<Track> m_tracks;  ///< A deque, since a listener may add a track while one is being advanced.
};

/// The same figure when a UI graph shows it.
class UiSkeleton : public TrackSkeleton {
 public:
  using TrackSkeleton::TrackSkeleton;
  void CloneOnto(SceneObject& copy) const override { CopyPlayingTo(*AddSkeletonCloneTo<UiSkeleton>(copy)); }
};

}  // namespace Platform
