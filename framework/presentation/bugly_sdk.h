#pragma once

#include <string>

namespace Keltrin {

/// Configures and starts the crash reporter.
struct BuglySDK {
  static inline std::string AppIDForAndroid;
  static inline std::string AppIDForiOS;
  static inline std::string ChannelName;
  static inline std::string AppVersion;
  static inline std::string User;

  /// Call before `Init`.
  static void SetInfo(std::string channelName, std::string appVersion, std::string user);
  /// Does nothing on a desktop, or when the running platform's id is empty or contains "No".
  static void Init(const std::string& appIDForAndroid, const std::string& appIDForiOS = {});
};

}  // namespace Keltrin
