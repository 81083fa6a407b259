#pragma once

#include "platform/core/event.h"

namespace Platform {

enum class HapticType {
  None,
  Buzz,  ///< The plain motor, which every handheld has.
  Default,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
};

/// Vibration. A desktop has no motor, so there nobody listens to `motor` and nothing is felt.
struct Haptics {
  static void Play(HapticType type) {
    if (type != HapticType::None) motor(type);
  }

  static inline Event<HapticType> motor;
};

}  // namespace Platform
