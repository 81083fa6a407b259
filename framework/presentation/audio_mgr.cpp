/*
 * Plays music and effects by putting a named clip on a channel and starting it. A request first
 * passes the name and switch checks; LoadOnto then keeps the clip already there or has ResolveClip
 * find one, first among the permanent clips, then through a loader. Init must run before anything
 * is played, since it creates the music and effect channels and the object that carries the pool.
 */
#include "framework/presentation/audio_mgr.h"

#include "framework/presentation/scene_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/prefs_util.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/stage.h"

namespace Keltrin {
namespace {

// Compares with the clip's own name, so the name is given without "Audio/".
bool Holds(const AudioSource& source, const std::string& audioName) {
  return source.Clip() && source.Clip()->Name() == audioName;
}

}  // namespace

void AudioMgr::Init() {
  BaseMonoMgr::Init();
  m_bgmSource = Object().AddComponent<AudioSource>();
  // Set once here, as PlayBGM does not touch it; effects set their loop flag at each play.
  m_bgmSource->loop = true;
  m_effectSource = Object().AddComponent<AudioSource>();
  m_dynamicEffectSourcesGo = SceneObject::Create("DynamicAudioSource", &Object());
  InitAudioMode();
}

void AudioMgr::InitAudioMode() {
  m_isOpenBGM = PrefsUtil::ReadBool(PrefsKeyConst::AudioMgr_isOpenBGM, true);
  m_isOpenEffect = PrefsUtil::ReadBool(PrefsKeyConst::AudioMgr_isOpenEffect, true);
  Gui::Stage::Settings().soundVolume = m_isOpenEffect ? 1 : 0;
}

// Keys are the full asset paths, which is why ResolveClip adds the prefix before it searches.
void AudioMgr::InitPermanentAudioClip() {
  ResMgr& mgr = ResMgr::Instance();
  for (const auto& [path, type] : mgr.GetPermanentAssets()) {
    if (type == UAssetType::AudioClip) m_audioClipCacheDict[path] = mgr.GetInCache<AudioClip>(path);
  }
}

void AudioMgr::InitDefaultButtonSound(const std::string& btnSound) {
  // An empty argument gives "Audio/ui_ButtonDefault". If the clip cannot be loaded, the earlier
  // button sound stays.
  const std::string path = ResourceDir + (btnSound.empty() ? kDefaultButtonSound : btnSound);
  if (const Asset<AudioClip> clip = ResMgr::Instance().Loader().SyncLoadAudioClip(path))
    Gui::Stage::Settings().buttonSound = clip;
}

// The choice is stored before the channel is checked, so a call made before Init still counts:
// InitAudioMode reads it back.
void AudioMgr::SetIsOpenBGM(bool isOpen) {
  m_isOpenBGM = isOpen;
  PrefsUtil::WriteBool(PrefsKeyConst::AudioMgr_isOpenBGM, isOpen);
  if (!m_bgmSource) return;
  if (isOpen) {
    m_bgmSource->SetEnabled(true);
    m_bgmSource->Play();
  } else {
    m_bgmSource->Pause();  // First, so that the channel keeps its place while disabled.
    m_bgmSource->SetEnabled(false);
  }
}

void AudioMgr::SetIsOpenEffect(bool isOpen) {
  m_isOpenEffect = isOpen;
  PrefsUtil::WriteBool(PrefsKeyConst::AudioMgr_isOpenEffect, isOpen);
}

void AudioMgr::PlayBGM(const std::string& audioName) {
  if (audioName.empty() || Holds(*m_bgmSource, audioName)) return;
  // The clip is loaded even while music is off, so that SetIsOpenBGM(true) has something to start.
  if (LoadOnto(*m_bgmSource, audioName) && m_isOpenBGM) m_bgmSource->Play();
}

Handle<AudioSource> AudioMgr::NewAudioSource() {
  if (!m_newSource) m_newSource = Object().AddComponent<AudioSource>();
  return m_newSource;
}

void AudioMgr::PlayOnceEffect(Handle<AudioSource> source, const std::string& audioName, bool isLoop) {
  // The load comes last, so nothing is looked up while effects are off, and a failed one returns
  // before Stop and leaves the current sound alone.
  if (!m_isOpenEffect || audioName.empty() || !LoadOnto(*source, audioName)) return;
  // LoadOnto leaves a channel that already holds the clip untouched, so this is what ends an
  // earlier run of the same sound.
  source->Stop();
  source->loop = isLoop;
  source->Play();
}

// A request made while the channel is busy is dropped, not queued.
void AudioMgr::PlayFullOnceEffect(Handle<AudioSource> source, const std::string& audioName) {
  if (!source->IsPlaying()) PlayOnceEffect(source, audioName);
}

void AudioMgr::StopOnceEffect(Handle<AudioSource> source) {
  source->Stop();
  // PlayBGM skips a name its channel still holds, so without this, music stopped by StopBGM could
  // not be started again by the same name.
  source->SetClip(nullptr);
}

void AudioMgr::PlayDynamicEffect(const std::string& audioName, float delay) {
  if (!m_isOpenEffect || audioName.empty()) return;
  const Handle<AudioSource> source = IdleDynamicSource();
  if (LoadOnto(*source, audioName)) source->PlayDelayed(delay);
}

bool AudioMgr::LoadOnto(AudioSource& source, const std::string& audioName) {
  if (Holds(source, audioName)) return true;
  const Asset<AudioClip> clip = ResolveClip(audioName);
  if (clip) source.SetClip(clip);
  return clip != nullptr;
}

// A permanent entry is returned as it is, even if null, without asking a loader.
Asset<AudioClip> AudioMgr::ResolveClip(const std::string& audioName) {
  const std::string path = ResourceDir + audioName;
  if (const auto permanent = m_audioClipCacheDict.find(path); permanent != m_audioClipCacheDict.end())
    return permanent->second;
  const SceneMgr& scenes = SceneMgr::Instance();
  // The current scene's loader is used when there is a scene, otherwise the shared one.
  AssetLoader& loader = scenes.GetCurrScene() ? *scenes.GetCurrLoader() : ResMgr::Instance().Loader();
  return loader.GetCache<AudioClip>(path, UAssetType::AudioClip);
}

// Reuses the first silent channel and adds one only when all are playing. With two busy, a third
// is created and stays in the pool for later sounds.
Handle<AudioSource> AudioMgr::IdleDynamicSource() {
  for (const Handle<AudioSource>& source : m_dynamicEffectSources) {
    if (!source->IsPlaying()) return source;
  }
  return m_dynamicEffectSources.emplace_back(m_dynamicEffectSourcesGo->AddComponent<AudioSource>());
}

}  // namespace Keltrin
