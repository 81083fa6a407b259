#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/core/shared_library.h"

namespace Platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;  ///< 23 ms of latency.
/// A sound that finds them all busy is not heard.
constexpr int kChannelCount = 32;
constexpr size_t kHistoryLength = 256;

/// SDL_mixer, with the decoders and synthesisers that it links, costs more to load than the window takes to
/// open. It comes when the device opens.
struct Mixer {
  /// Throws `std::runtime_error` when SDL_mixer cannot be loaded. It is never unloaded, so the chunks that a
  /// device left open at exit may still be freed through it.
  static const Mixer& Get() { return Immortal<const Mixer>(); }

  SharedLibrary library{"libSDL2_mixer-2.0.so.0", "play sound"};
  SHARED_LIBRARY_FUNCTION(library, Mix_AllocateChannels);
  SHARED_LIBRARY_FUNCTION(library, Mix_CloseAudio);
  SHARED_LIBRARY_FUNCTION(library, Mix_FreeChunk);
  SHARED_LIBRARY_FUNCTION(library, Mix_GroupAvailable);
  SHARED_LIBRARY_FUNCTION(library, Mix_HaltChannel);
  SHARED_LIBRARY_FUNCTION(library, Mix_LoadWAV_RW);
  SHARED_LIBRARY_FUNCTION(library, Mix_OpenAudio);
  SHARED_LIBRARY_FUNCTION(library, Mix_Pause);
  SHARED_LIBRARY_FUNCTION(library, Mix_PlayChannelTimed);
  SHARED_LIBRARY_FUNCTION(library, Mix_Resume);
  SHARED_LIBRARY_FUNCTION(library, Mix_Volume);
};

/// Only while the device is open.
const Mixer& Mix() { return Mixer::Get(); }

struct Device {
  using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix().Mix_FreeChunk(chunk); })>;

  /// Each clip that has played, converted to the device's format.
  std::map<std::shared_ptr<const AudioClip>, Chunk> chunks;
  /// The voice that last started on each channel.
  std::array<Audio::Voice, kChannelCount> voices{};
  std::array<bool, kChannelCount> paused{};
  int voiceCount = 0;
  bool suspended = false;
};

std::optional<Device> device;
/// SDL's sound stays up after a device failed to open: shutting it down waits for its thread that looks for
/// new sound cards, a tenth of a second on the way to the first frame. `CloseDevice` lets go of it.
bool isSoundUp = false;

std::optional<int> ChannelOf(Audio::Voice voice) {
  if (!device || voice == Audio::Voice::None) return std::nullopt;
  const auto found = std::ranges::find(device->voices, voice);
  if (found == device->voices.end()) return std::nullopt;
  return int(found - device->voices.begin());
}

void ApplyPause(int channel) {
  device->suspended || device->paused[channel] ? Mix().Mix_Pause(channel) : Mix().Mix_Resume(channel);
}

int ToMixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would fill the terminal with its own complaints.
void SilenceAlsaErrors() {
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

bool Audio::OpenDevice() {
  if (device) return true;
  SilenceAlsaErrors();
  if (!isSoundUp) isSoundUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  FrameLoop::AddStep(Phase::Shutdown, CloseDevice);
  std::optional<std::string> failure;
  try {
    if (!isSoundUp || Mix().Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0)
      failure = SDL_GetError();
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }
  if (failure) {
    Log::Info("[Audio]No sound device, running silent: " + *failure);
    return false;
  }
  Mix().Mix_AllocateChannels(kChannelCount);
  device.emplace();
  return true;
}

void Audio::CloseDevice() {
  if (device) {
    device.reset();
    Mix().Mix_CloseAudio();
  }
  if (std::exchange(isSoundUp, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetSuspended(bool suspended) {
  if (!device) return;
  device->suspended = suspended;
  for (int channel = 0; channel < kChannelCount; ++channel) ApplyPause(channel);
}

Audio::Voice Audio::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip) return Voice::None;
  History().push_back({clip->Name(), volume, loop});
  if (History().size() > kHistoryLength) History().pop_front();
  if (!device) return Voice::None;

  Device::Chunk& chunk = device->chunks[clip];
  if (!chunk)
    chunk.reset(
        Mix().Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), int(clip->Wav().size())), SDL_TRUE));
  const int channel = Mix().Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return Voice::None;
  Mix().Mix_Volume(channel, ToMixerVolume(volume));
  Mix().Mix_PlayChannelTimed(channel, chunk.get(), loop ? -1 : 0, -1);
  device->paused[channel] = false;
  ApplyPause(channel);
  return device->voices[channel] = Voice(++device->voiceCount);
}

void Audio::Stop(Voice voice) {
  if (const auto channel = ChannelOf(voice)) Mix().Mix_HaltChannel(*channel);
}

void Audio::SetPaused(Voice voice, bool paused) {
  if (const auto channel = ChannelOf(voice)) {
    device->paused[*channel] = paused;
    ApplyPause(*channel);
  }
}

void Audio::SetVolume(Voice voice, float volume) {
  if (const auto channel = ChannelOf(voice)) Mix().Mix_Volume(*channel, ToMixerVolume(volume));
}

std::deque<Audio::Played>& Audio::History() {
  static std::deque<Played> history;
  return history;
}

}  // namespace Platform
