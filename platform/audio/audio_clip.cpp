/*
 * Works out the length of a WAV sound once, at construction, from the byte rate in its header.
 */
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Platform {
namespace {

constexpr size_t kByteRateOffset = 28;
constexpr size_t kHeaderSize = 44;

}  // namespace

AudioClip::AudioClip(std::string name, std::string wav) : m_name(std::move(name)), m_wav(std::move(wav)) {
  std::uint32_t bytesPerSecond = 0;
  if (m_wav.size() > kHeaderSize && m_wav.starts_with("RIFF")) {
    std::memcpy(&bytesPerSecond, &m_wav[kByteRateOffset], sizeof bytesPerSecond);
  }
  // Zero also covers data that is too short or lacks the RIFF mark.
  if (bytesPerSecond == 0) throw std::runtime_error("the sound " + m_name + " is no WAV file");
  // 352,844 bytes at 176,400 per second last 2 seconds.
  m_seconds = double(m_wav.size() - kHeaderSize) / bytesPerSecond;
}

}  // namespace Platform
