/*
 * Plays animations on skeletons, either several blended states with notices or a single looping
 * clip. Skeleton calls Animate once per update; it moves the times on, resets the pose and adds
 * the offsets, for an armature by the weight of each state. States stand oldest first, so the
 * newest is applied last and decides where attachments clash. Listeners are called while the times
 * move on and may start other animations, which the loop over the states allows for.
 */
#include "platform/skeleton/armature.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {

Handle<ArmatureState> Armature::Play(std::string_view name, int playTimes) {
  if (!name.empty()) return FadeIn(name, 0, playTimes);
  if (m_states.empty()) return {};
  const Owned<ArmatureState> last = m_states.back();
  if (last->IsCompleted()) return FadeIn(last->animation.name, 0, playTimes);
  // Stop halts every state, so each is let go again, also those that are fading out; playTimes is
  // not used here.
  for (const auto& state : m_states) state->isStopped = false;
  return last;
}

Handle<ArmatureState> Armature::FadeIn(std::string_view name, float fadeSeconds, int playTimes) {
  const Owned<ArmatureState> next = Make<ArmatureState>(Data().GetAnimation(name), playTimes);
  if (fadeSeconds > 0) {
    // A fade of 0.5 s gives rates of -2 and 2 per second: weight 1 falls to 0 in that half second.
    for (const auto& state : m_states) state->fadeRate = -1 / fadeSeconds;
    next->weight = 0;
    next->fadeRate = 1 / fadeSeconds;
  } else {
    m_states.clear();
  }
  return m_states.emplace_back(next);
}

void Armature::Stop() {
  for (const auto& state : m_states) state->isStopped = true;
}

Handle<ArmatureState> Armature::FindState(std::string_view name) const {
  for (auto state = m_states.rbegin(); state != m_states.rend(); ++state) {
    if ((*state)->animation.name == name) return *state;
  }
  return {};
}

void Armature::ReplaceAttachment(std::string_view slotName, std::string_view name, int index) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return;
  const auto& attachments = Data().slots[Data().FindSlot(slotName)].attachments;
  const auto shown = std::ranges::find(attachments, name, &SkeletonData::Attachment::name);
  if (shown == attachments.end() || index >= std::ssize(attachments)) return;
  const SkeletonData::Attachment* original = index < 0 ? slot->attachment : &attachments[index];
  m_replacements.push_back({slot, original, &*shown});
  // Shown at once, because Animate returns before the replacements when nothing plays.
  if (slot->attachment == original) slot->attachment = &*shown;
}

void Armature::CloneOnto(SceneObject& copy) const {
  const Handle<Armature> clone = AddSkeletonCloneTo<Armature>(copy);
  if (!m_states.empty()) clone->Play(m_states.back()->animation.name, m_states.back()->playTimes);
}

void Armature::Animate(float seconds) {
  seconds *= timeScale;
  // States added by a listener wait for the next update, and the size is read again because Play
  // may have emptied the list.
  for (std::size_t i = 0, count = m_states.size(); i < std::min(count, m_states.size()); ++i) {
    const Owned<ArmatureState> state = m_states[i];  // A listener may replace it.
    state->weight = std::clamp(state->weight + state->fadeRate * seconds, 0.0f, 1.0f);
    if (state->IsPlaying()) Advance(*state, seconds);
  }
  // The rate is asked too, since a state that begins to fade in has weight 0 as well.
  std::erase_if(m_states, [](const auto& state) { return state->fadeRate < 0 && state->weight == 0; });
  if (m_states.empty()) return;

  BeginPose();
  for (const auto& state : m_states) {
    Apply(state->animation, TimeInCycle(state->animation, state->time, state->playTimes), state->weight);
  }
  for (const Replacement& replacement : m_replacements) {
    if (replacement.slot->attachment == replacement.original)
      replacement.slot->attachment = replacement.shown;
  }
}

void Armature::Advance(ArmatureState& state, float seconds) {
  const std::string& name = state.animation.name;
  const double from = std::exchange(state.time, state.time + seconds);
  if (state.fadeRate < 0) return;  // One that is on its way out tells nothing.
  // With 0 seconds the time stays 0, and the notice comes on a later update.
  if (from == 0 && seconds > 0) On("start")(name);
  Traverse(
      state.animation, from, state.time, state.playTimes,
      [&](const SkeletonAnimation::Cue& cue) { On(cue.isSound ? "soundEvent" : "frameEvent")(cue.name); },
      [&] { On("loopComplete")(name); });
  // Animate does not advance a completed state, so this comes once: at 6 s for a length of 2
  // played 3 times.
  if (state.IsCompleted()) On("complete")(name);
}

namespace {

void CheckLayer(int layer) {
  if (layer != 0) throw std::out_of_range(fmt::format("An animator has no layer {}", layer));
}

}  // namespace

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  CheckLayer(layer);
  m_clip = &Data().GetAnimation(state);
  m_time = double{normalizedTime} * m_clip->length;
}

std::span<const SkeletonAnimation* const> Animator::CurrentClips(int layer) const {
  CheckLayer(layer);
  // The span views m_clip itself, so it shows a later Play and must not outlive the animator.
  return m_clip ? std::span(&m_clip, 1) : std::span<const SkeletonAnimation* const>();
}

float Animator::NormalizedTime(int layer) const {
  CheckLayer(layer);
  return m_clip ? static_cast<float>(m_time / m_clip->length) : 0;
}

void Animator::CloneOnto(SceneObject& copy) const {
  const Handle<Animator> clone = AddSkeletonCloneTo<Animator>(copy);
  if (m_clip) clone->Play(m_clip->name, 0, 0);
}

void Animator::Animate(float seconds) {
  if (!m_clip) return;
  m_time += seconds;
  BeginPose();
  Apply(*m_clip, TimeInCycle(*m_clip, m_time, 0));
}

}  // namespace Platform
