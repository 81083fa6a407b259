#pragma once

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace Keltrin {

enum class PlatformOSType { None = 0, Window = 1, Android = 2, iOS = 3 };

/// Marks "[PlatformOS]" with the system that the application is built for.
class BasePlatformOS : public Component {};
class AndroidPlatformOS : public BasePlatformOS {};
class iOSPlatformOS : public BasePlatformOS {};
class WindowPlatformOS : public BasePlatformOS {};

/// Holds the object "[PlatformOS]". The application counts as an Android one wherever it runs.
struct PlatformOS {
  static inline PlatformOSType CurrType = PlatformOSType::None;
  static inline Handle<BasePlatformOS> Current;
  static inline Handle<SceneObject> PlatformOSRoot;

  static void Init();
  /// The root object stays.
  static void Dispose() { Current = nullptr; }
  static int GetPlatformOSId() { return static_cast<int>(CurrType); }
};

}  // namespace Keltrin
