/*
 * Drives one voice through four states by comparing the unscaled clock with a due time. Playing
 * starts the voice at once or leaves a wait that the update ends. Every new start goes through a
 * stop first, so an old voice is not left sounding. Pausing trades the due time for the seconds
 * left, and resuming trades it back.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_clip.h"
#include "platform/core/clock.h"

namespace Platform {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip != m_clip) Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  Audio::SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
  if (m_state != State::Paused) return PlayDelayed(0);
  if (!IsRunning()) return;
  m_state = State::Sounding;
  m_dueTime = Clock::UnscaledTime() + m_secondsLeft;
  Audio::SetPaused(m_voice, false);
}

void AudioSource::PlayDelayed(double seconds) {
  Stop();
  if (!m_clip || !IsRunning()) return;
  if (seconds <= 0) return StartVoice();
  m_state = State::Waiting;
  m_dueTime = Clock::UnscaledTime() + seconds;
}

void AudioSource::Pause() {
  if (m_state == State::Waiting) return Stop();
  // A sound past its due time is still in Sounding, but there is nothing left to pause.
  if (!IsPlaying()) return;
  m_state = State::Paused;
  m_secondsLeft = m_dueTime - Clock::UnscaledTime();
  Audio::SetPaused(m_voice, true);
}

void AudioSource::Stop() {
  Audio::Stop(std::exchange(m_voice, Audio::Voice::None));
  m_state = State::Stopped;
}

bool AudioSource::IsPlaying() const {
  return m_state == State::Waiting || (m_state == State::Sounding && Clock::UnscaledTime() < m_dueTime);
}

void AudioSource::OnUpdate() {
  if (m_state == State::Waiting && Clock::UnscaledTime() >= m_dueTime) StartVoice();
}

void AudioSource::StartVoice() {
  m_state = State::Sounding;
  // A loop never falls due: infinity survives the subtraction in Pause and the addition in Play.
  m_dueTime = loop ? std::numeric_limits<double>::infinity() : Clock::UnscaledTime() + m_clip->Seconds();
  m_voice = Audio::Play(m_clip, m_volume, loop);
}

}  // namespace Platform
