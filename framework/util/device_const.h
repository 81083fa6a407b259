#pragma once

#include <string>
#include <thread>

#include "platform/device/device_info.h"

/// Facts about the device.
namespace Keltrin::DeviceConst {

/// Set while the program starts, which happens on the main thread.
inline const std::thread::id EngineMainThread = std::this_thread::get_id();

inline bool IsRunInMainThread() { return std::this_thread::get_id() == EngineMainThread; }

inline std::string DeviceModel() { return Platform::DeviceInfo::Model(); }
inline std::string DeviceIdentifier() { return Platform::DeviceInfo::Identifier(); }

inline std::string GraphicsDeviceName() { return Platform::DeviceInfo::Graphics().name; }
inline Platform::DeviceInfo::GraphicsApi GraphicsDeviceType() { return Platform::DeviceInfo::Graphics().api; }
inline bool IsSupportsInstancing() { return Platform::DeviceInfo::Graphics().supportsInstancing; }

/// Exactly that version; a later one does not count.
inline bool IsSupportOpenGLES3() {
  return GraphicsDeviceType() == Platform::DeviceInfo::GraphicsApi::OpenGLES3;
}
inline bool IsSupportOpenGLES2() {
  return GraphicsDeviceType() == Platform::DeviceInfo::GraphicsApi::OpenGLES2;
}

inline bool IsAndroidSimulator() { return GraphicsDeviceName().find("MuMu") != std::string::npos; }

inline bool IsCanNetAvailable() {
  return Platform::DeviceInfo::Reachability() != Platform::DeviceInfo::NetworkReachability::None;
}
inline bool IsCarrierDataNetwork() {
  return Platform::DeviceInfo::Reachability() == Platform::DeviceInfo::NetworkReachability::Carrier;
}
inline bool IsLocalAreaNetwork() {
  return Platform::DeviceInfo::Reachability() == Platform::DeviceInfo::NetworkReachability::LocalArea;
}

}  // namespace Keltrin::DeviceConst
