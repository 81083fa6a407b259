#pragma once

#include <string>

#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace Platform {

/// Stands in for a device's crash reporting agent. It keeps what it is told, and sends nothing anywhere.
struct CrashReporter {
  static CrashReporter& Get() { return Immortal<CrashReporter>(); }

  void Start(std::string id) { appId = std::move(id); }
  bool IsStarted() const { return !appId.empty(); }

  bool isDebugMode = true;
  std::string channel;
  std::string version;
  std::string defaultUser;
  int startDelaySeconds = 0;
  /// Log lines at least this grave are reported by themselves.
  LogLevel autoReportLevel = LogLevel::Exception;
  bool quitsAfterCrash = true;

  std::string appId;
  bool handlesExceptions = false;
  std::string userId;
  int sceneTag = 0;
};

}  // namespace Platform
