#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/core/delegate.h"

namespace Platform {

/// The Java activity that hosts the game, reached through JNI. The game links no JVM: the host's own hands
/// itself over when it loads the game as a native library (`JNI_OnLoad`).
///
/// The host's player class needs two static members:
///   `currentActivity`, the object whose methods the game calls, and
///   `native void sendMessage(String objectName, String methodName, String argument)`,
/// which the host may call from any thread. Its messages are handed on in the next frame's network phase.
class JavaHost {
 public:
  /// Void, boolean, int, long, double or String.
  using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;

  struct Message {
    std::string objectName;
    std::string methodName;
    std::string argument;  ///< Empty for null.
  };

  /// Whether a JVM has loaded the game. Never so on a desktop.
  static bool IsPresent();

  /// Finds the player class by its dotted name and takes its activity; throws when either is missing.
  /// Messages go to the host that was made last.
  JavaHost(const std::string& playerClassName, Delegate<const Message&> onMessage);
  ~JavaHost();

  /// Calls the activity's method that takes these argument types and returns the type that `resultKind`
  /// holds. A null String comes back empty. Throws when there is no such method or it throws.
  Value Call(const std::string& methodName, std::span<const Value> arguments, const Value& resultKind) const;

 private:
  struct Activity;
  std::unique_ptr<Activity> m_activity;
};

}  // namespace Platform
