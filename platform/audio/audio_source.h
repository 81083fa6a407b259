#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace Platform {

/// A channel that plays one clip at a time. It keeps its place by the unscaled clock, not by the device, so
/// it answers the same when there is none. Disabling it stops the sound, except a paused one, which keeps its
/// place until it plays again once enabled; destroying it stops the sound.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
  /// Another clip than the present one stops the sound.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  float Volume() const { return m_volume; }
  /// From 0 to 1.
  void SetVolume(float volume);

  /// Starts from the beginning, or goes on if paused. Does nothing without a clip or while disabled.
  void Play();
  /// Starts from the beginning after that many real seconds; meanwhile it counts as playing.
  void PlayDelayed(double seconds);
  void Pause();
  void Stop();
  bool IsPlaying() const;

  bool loop = false;  ///< Read when a sound starts.

 private:
  enum class State { Stopped, Waiting, Sounding, Paused };

  void OnUpdate() override;
  void OnDisable() override {
    if (m_state != State::Paused) Stop();
  }
  void OnDestroy() override { Stop(); }
  void StartVoice();

  std::shared_ptr<const AudioClip> m_clip;
  float m_volume = 1;
  State m_state = State::Stopped;
  Audio::Voice m_voice = Audio::Voice::None;
  double m_dueTime = 0;      ///< When the wait, or else the sound, is over.
  double m_secondsLeft = 0;  ///< While paused.
};

}  // namespace Platform
