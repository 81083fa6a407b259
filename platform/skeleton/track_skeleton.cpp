/*
 * Plays animations on tracks and sums them into one pose. Each frame `Animate` first advances the
 * tracks, which sends cues and cycle ends and starts queued entries, and then rebuilds the pose
 * from the setup pose. A track's current entry changes only in `Begin`, which also prepares the
 * blend. Listeners run in the middle of this and may change the tracks themselves.
 */
#include "platform/skeleton/track_skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float kBlendSeconds = 0.1f;

int CyclesOf(const TrackEntry& entry) { return entry.isLooping ? 0 : 1; }

}  // namespace

TrackSkeleton::Track& TrackSkeleton::TrackAt(int index) {
  if (index < 0) throw std::out_of_range("Tracks are numbered from 0");
  if (index >= std::ssize(m_tracks)) m_tracks.resize(index + 1);
  return m_tracks[index];
}

Handle<TrackEntry> TrackSkeleton::SetAnimation(int track, std::string_view name, bool isLooping) {
  // Made first, so an unknown name throws before the track is touched.
  const Owned<TrackEntry> entry = Make<TrackEntry>(Data().GetAnimation(name), track, isLooping);
  TrackAt(track).queue.clear();
  Begin(TrackAt(track), entry);
  return entry;
}

Handle<TrackEntry> TrackSkeleton::QueueAnimation(int track, std::string_view name, bool isLooping) {
  // `Advance` skips a track with no current entry, so something queued there would never start.
  if (!Current(track)) return SetAnimation(track, name, isLooping);
  return TrackAt(track).queue.emplace_back(Make<TrackEntry>(Data().GetAnimation(name), track, isLooping));
}

void TrackSkeleton::Begin(Track& track, Owned<TrackEntry> entry) {
  const Owned<TrackEntry> previous = std::exchange(track.current, entry);
  // An animation that never showed is not blended from.
  if (previous && previous->trackTime > 0) {
    // This points at the shared animation data, not at the entry, which may be gone before the
    // blend ends. If the previous entry never showed, a blend already under way carries on into
    // the new one.
    track.fading = &previous->animation;
    track.fadingTime = TimeInCycle(previous->animation, previous->trackTime, CyclesOf(*previous));
    track.blend = 0;
  }
  // An empty track has nothing to blend from, so whatever starts next shows at full weight at
  // once.
  if (!entry) track.blend = 1;
  if (previous) onEnd(previous);
  if (entry) onStart(entry);
}

void TrackSkeleton::ClearTrack(int track) {
  TrackAt(track).queue.clear();
  Begin(TrackAt(track), nullptr);
}

void TrackSkeleton::ClearTracks() {
  for (int i = 0; i < std::ssize(m_tracks); ++i) ClearTrack(i);
}

Handle<TrackEntry> TrackSkeleton::Current(int track) const {
  return track >= 0 && track < std::ssize(m_tracks) ? m_tracks[track].current.get() : nullptr;
}

std::string TrackSkeleton::CurrentName() const { return Current(0) ? Current(0)->animation.name : ""; }

void TrackSkeleton::CloneOnto(SceneObject& copy) const {
  CopyPlayingTo(*AddSkeletonCloneTo<TrackSkeleton>(copy));
}

void TrackSkeleton::CopyPlayingTo(TrackSkeleton& clone) const {
  // The clone starts track 0 from the beginning; other tracks and the queue are not copied.
  if (const auto entry = Current(0)) clone.SetAnimation(0, entry->animation.name, entry->isLooping);
}

void TrackSkeleton::Animate(float seconds) {
  for (std::size_t i = 0; i < m_tracks.size(); ++i) Advance(m_tracks[i], seconds * timeScale);
  // Leaving before `BeginPose` is what keeps the last pose once all tracks are cleared.
  if (std::ranges::none_of(m_tracks, [](const Track& track) { return track.current != nullptr; })) return;

  BeginPose();
  for (const Track& track : m_tracks) {
    if (!track.current) continue;
    const TrackEntry& entry = *track.current;
    // The two weights add up to 1: a quarter of the way through, the old pose counts 0.75 and the
    // new one 0.25.
    if (track.blend < 1) Apply(*track.fading, track.fadingTime, 1 - track.blend);
    Apply(entry.animation, TimeInCycle(entry.animation, entry.trackTime, CyclesOf(entry)), track.blend);
  }
}

void TrackSkeleton::Advance(Track& track, float seconds) {
  // An owning copy, so the entry outlives a listener that replaces it.
  const Owned<TrackEntry> entry = track.current;
  if (!entry) return;
  track.blend = std::min(1.0f, track.blend + seconds / kBlendSeconds);
  const double from = entry->trackTime;
  entry->trackTime += seconds * entry->timeScale;

  // A one-shot entry stays at its end, so something queued long after it finished still starts,
  // though `Traverse` reports no further cycle.
  bool isAtEnd = !entry->isLooping && entry->trackTime >= entry->animation.length;
  Traverse(
      entry->animation, from, entry->trackTime, CyclesOf(*entry),
      [&](const SkeletonAnimation::Cue& cue) { onCue(entry, cue.name); },
      [&] {
        isAtEnd = true;
        onComplete(entry);
      });
  // If a listener has changed the current entry, the queue now waits for that one instead.
  if (!isAtEnd || track.current != entry || track.queue.empty()) return;
  Owned<TrackEntry> next = std::move(track.queue.front());
  track.queue.pop_front();
  Begin(track, std::move(next));
}

}  // namespace Platform
