/*
 * Plays a timeline from the stage's ticks. Play registers Advance and rewinds; each tick then
 * moves the tracks, calls the hooks of labels just reached and, at the end, starts another round
 * or stops and calls the completion callback. Hooks may call Play or Stop in the middle of a tick,
 * which Advance notices by the changed run number.
 */
#include "platform/ui/transition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/stage.h"
#include "platform/ui/timeline.h"

namespace Gui {
namespace {

Label& FindLabel(Timeline& timeline, std::string_view label, std::string_view transition) {
  const auto found = std::ranges::find(timeline.labels, label, &Label::name);
  if (found == timeline.labels.end()) {
    throw std::invalid_argument(fmt::format("The transition {} has no label \"{}\"", transition, label));
  }
  return *found;
}

}  // namespace

Transition::Transition(std::string name, Timeline timeline)
    : name(std::move(name)), m_timeline(std::make_unique<Timeline>(std::move(timeline))) {
  // Rewind relies on this order to find the first track of a property, and Duration to find the
  // last label. Being stable, the sort keeps tracks that start together in their written order,
  // and the later one writes last.
  std::ranges::stable_sort(m_timeline->tracks, {}, &Track::startTime);
  std::ranges::stable_sort(m_timeline->labels, {}, &Label::time);
}

Transition::~Transition() = default;

void Transition::Play(Action onComplete) {
  // A replay during a run is already registered and must not be added twice.
  if (!m_isPlaying) Stage::Ticks().Add({this, &Transition::Advance});
  m_onComplete = std::move(onComplete);
  m_isPlaying = true;
  ++m_run;
  m_time = 0;
  m_round = 0;
  Rewind();
}

void Transition::Stop() {
  Stage::Ticks().Remove({this, &Transition::Advance});
  m_onComplete = nullptr;
  m_isPlaying = false;
  ++m_run;
}

void Transition::Rewind() {
  auto& tracks = m_timeline->tracks;
  for (auto track = tracks.begin(); track != tracks.end(); ++track) {
    track->startValue.reset();
    track->isDone = false;
    const bool isFirst = std::none_of(tracks.begin(), track, [&](const Track& earlier) {
      return earlier.target == track->target && earlier.property == track->property;
    });
    // Just the earliest track of a property shows its start. With fades starting at 0 s and 2 s,
    // the second would otherwise overwrite the first one's opening value.
    if (isFirst) track->ShowStart();
  }
  for (Track& track : tracks) track.Seek(0);
  for (Label& label : m_timeline->labels) label.isPassed = false;
}

void Transition::Advance(float seconds) {
  if (!m_isPlaying) return;
  m_time += seconds * m_timeScale;
  // Tracks move before hooks run, so a hook finds the elements where this moment has them.
  for (Track& track : m_timeline->tracks) track.Seek(m_time);

  const unsigned run = m_run;
  for (Label& label : m_timeline->labels) {
    if (label.isPassed || label.time > m_time) continue;
    // Marked before the call, because afterwards the label may belong to a new run.
    label.isPassed = true;
    // A copy is called, so the hook can replace itself through SetHook while it runs.
    Guarded(Action(label.hook));
    if (!IsAlive() || m_run != run) return;
  }

  const float duration = Duration();
  if (m_time < duration) return;
  // With three rounds, the counter reaches 1 and 2 for replays and 3 to finish. Endless play
  // leaves it untouched.
  if (m_timeline->rounds == Timeline::kForever || ++m_round < m_timeline->rounds) {
    // The overshoot carries over: 2.1 s into a 2 s timeline resumes at 0.1 s. The test keeps fmod
    // from dividing by zero.
    m_time = duration > 0 ? std::fmod(m_time, duration) : 0;
    Rewind();
    for (Track& track : m_timeline->tracks) track.Seek(m_time);
    return;
  }
  // Stop clears the member, hence the copy; stopping first lets the callback start a new run that
  // stays.
  const Action onComplete = m_onComplete;
  Stop();
  onComplete();
}

void Transition::SetHook(std::string_view label, Action hook) {
  FindLabel(*m_timeline, label, name).hook = std::move(hook);
}

// Changes both the tracks that end at the label and those that start there, so consecutive moves
// still meet. The position is used as given, without the anchor's shift.
void Transition::SetValue(std::string_view label, Vec2 position) {
  const Track::Key key{.value = {position, 0, 0}, .followsAnchor = false};
  bool isFound = false;
  for (Track& track : m_timeline->tracks) {
    if (track.property != Track::Property::Position) continue;
    if (track.startLabel == label) track.from = key;
    if (track.endLabel == label) track.to = key;
    isFound = isFound || track.startLabel == label || track.endLabel == label;
  }
  if (!isFound) {
    throw std::invalid_argument(fmt::format("The transition {} moves nothing at \"{}\"", name, label));
  }
}

float Transition::Duration() const {
  float duration = m_timeline->labels.empty() ? 0 : m_timeline->labels.back().time;
  // Each track counts, for an early one with many repeats may outlast those that start later.
  for (const Track& track : m_timeline->tracks) duration = std::max(duration, track.EndTime());
  return duration;
}

}  // namespace Gui
