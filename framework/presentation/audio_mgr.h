#pragma once

#include <unordered_map>

#include "framework/core/base_mgr.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"

namespace Keltrin {

/// The one place that plays sound. It has a music channel, an effect channel, an extra one for a caller to
/// drive, and a pool of channels for sounds that overlap; it keeps the player's two switches in the stored
/// settings. Sounds go by their bare name under "Audio/". An empty or unknown name plays nothing.
class AudioMgr : public BaseMonoMgr<AudioMgr> {
 public:
  static constexpr char ResourceDir[] = "Audio/";
  static constexpr char kDefaultButtonSound[] = "ui_ButtonDefault";

  void Init() override;
  /// Reads the two switches, and mutes the UI's sounds if effects are off.
  void InitAudioMode();
  /// Once the permanent assets are loaded.
  void InitPermanentAudioClip();
  /// Sets what every button plays when it is clicked.
  void InitDefaultButtonSound(const std::string& btnSound = {});

  float BgmVolume() const { return m_bgmSource->Volume(); }
  void SetBgmVolume(float volume) { m_bgmSource->SetVolume(volume); }
  float EffectVolume() const { return m_effectSource->Volume(); }
  void SetEffectVolume(float volume) { m_effectSource->SetVolume(volume); }

  bool IsOpenBGM() const { return m_isOpenBGM; }
  /// Pauses the music, or lets it go on where it was.
  void SetIsOpenBGM(bool isOpen);
  bool IsOpenEffect() const { return m_isOpenEffect; }
  /// Stops nothing that is playing, and leaves the UI's sound volume to the caller.
  void SetIsOpenEffect(bool isOpen);

  /// Does nothing if that music is already on the channel. While music is off it waits there.
  void PlayBGM(const std::string& audioName);
  void StopBGM() { StopOnceEffect(m_bgmSource); }

  // The effect channel plays one sound at a time: a new one cuts off the old, but not in
  // `PlayFullOnceEffect`.

  void PlayOnceEffect(const std::string& audioName, bool isLoop = false) {
    PlayOnceEffect(m_effectSource, audioName, isLoop);
  }
  void PlayFullOnceEffect(const std::string& audioName) { PlayFullOnceEffect(m_effectSource, audioName); }
  void StopOnceEffect() { StopOnceEffect(m_effectSource); }
  void PauseOnceEffect() { m_effectSource->Pause(); }
  void ContinuousOnceEffect() { m_effectSource->Play(); }
  void PlayUIAudio() { PlayOnceEffect(kDefaultButtonSound); }

  /// The extra channel, the same at every call, for the three operations below.
  Handle<AudioSource> NewAudioSource();
  void PlayOnceEffect(Handle<AudioSource> source, const std::string& audioName, bool isLoop = false);
  void PlayFullOnceEffect(Handle<AudioSource> source, const std::string& audioName);
  void StopOnceEffect(Handle<AudioSource> source);

  /// Plays on a pooled channel, over whatever else is sounding, after `delay` seconds.
  void PlayDynamicEffect(const std::string& audioName, float delay = 0);
  void PlayPlayGameAudio(const std::string& audioName, float delay = 0) {
    PlayDynamicEffect(audioName, delay);
  }

 private:
  /// Puts that sound on the channel unless it is there already; false when there is no such sound.
  bool LoadOnto(AudioSource& source, const std::string& audioName);
  Asset<AudioClip> ResolveClip(const std::string& audioName);
  Handle<AudioSource> IdleDynamicSource();

  std::unordered_map<std::string, Asset<AudioClip>> m_audioClipCacheDict;
  Handle<AudioSource> m_bgmSource;
  Handle<AudioSource> m_effectSource;
  Handle<AudioSource> m_newSource;
  Handle<SceneObject> m_dynamicEffectSourcesGo;
  std::vector<Handle<AudioSource>> m_dynamicEffectSources;
  bool m_isOpenBGM = true;
  bool m_isOpenEffect = true;
};

}  // namespace Keltrin
