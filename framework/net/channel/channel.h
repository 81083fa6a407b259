#pragma once

#include <memory>

#include "framework/core/app_const.h"
#include "framework/net/channel/base_channel.h"

namespace Keltrin {

/// Holds the live device channel and the scene object "[Channel]" that hears the host.
struct Channel {
  /// Starts the Android channel when a JVM hosts the game, and the desktop simulation otherwise.
  static void Init();
  static void Init(std::unique_ptr<BaseChannel> channel);
  /// Forgets the channel; its scene object stays. A quit does it too.
  static void Dispose();

  /// Throws when there is none.
  static BaseChannel& Current();

  static void SetCurrChannelType();
  /// Sets the count of circles on the screen that would open a log viewer, higher outside debug builds. This
  /// build has no viewer: only the count is kept.
  static void InitChannelSetting();
  static void SetAppConst();
  static int GetChannelId() { return static_cast<int>(CurrType); }

  static inline ChannelType CurrType = ChannelType::LocalDebug;
  static inline Handle<SceneObject> ChannelRoot;
};

}  // namespace Keltrin
