#pragma once

#include "framework/prelude.h"
#include "framework/util/text_format.h"
#include "platform/core/clock.h"

// What the console and the overlay share.
namespace Keltrin {

struct DebugColor {
  static constexpr Color Green = Color::FromHex(0x00FF00);
  static constexpr Color Yellow = Color::FromHex(0xFFEB04);
  static constexpr Color Red = Color::FromHex(0xFF4040);
  static constexpr Color Grey = Color::FromHex(0xA0A0A0);
};

/// Whole MiB, rounded down.
constexpr std::int64_t ToMiB(std::int64_t bytes) { return bytes / (1024 * 1024); }

/// The frame rate in real time, smoothed enough to be read.
class FrameRateMeter {
 public:
  /// Once a frame.
  void Sample() {
    const float seconds = Clock::UnscaledDeltaTime();
    m_seconds = m_seconds > 0 ? glm::mix(m_seconds, seconds, kWeightOfNewFrame) : seconds;
  }

  /// "FPS:60".
  std::string ToString() const { return TextFormat::Format("FPS:{0:f0}", m_seconds > 0 ? 1 / m_seconds : 0); }

 private:
  static constexpr float kWeightOfNewFrame = 0.2f;

  float m_seconds = 0;
};

}  // namespace Keltrin
