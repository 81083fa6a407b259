#pragma once

#include <cstdint>

#include "framework/prelude.h"
#include "platform/device/haptics.h"

/// The one gate to every kind of vibration: while the player's switch is off, nothing gets through.
namespace Keltrin::VibrationHelper {

bool IsOpenVibration();
/// Also stores the switch.
void SetIsOpenVibration(bool isOpen);

/// Through the device channel; nothing when either figure is 0.
void PlatformVibrate(std::int64_t milliseconds, int amplitude);
void PlatformCancelVibrate();

/// The device's plain buzz.
void DeviceVibrate();
/// The default haptic.
void Vibrate();
/// A device without haptics does not fall back to a buzz.
void Haptic(HapticType hapticType);

inline void HapticLv0() { Haptic(HapticType::None); }
inline void HapticLv1() { Haptic(HapticType::Selection); }
inline void HapticLv2() { Haptic(HapticType::Success); }
inline void HapticLv3() { Haptic(HapticType::Warning); }
inline void HapticLv4() { Haptic(HapticType::Failure); }
inline void HapticLv5() { Haptic(HapticType::LightImpact); }
inline void HapticLv6() { Haptic(HapticType::MediumImpact); }
inline void HapticLv7() { Haptic(HapticType::HeavyImpact); }

}  // namespace Keltrin::VibrationHelper
