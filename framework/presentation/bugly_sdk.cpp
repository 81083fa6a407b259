/*
 * Hands the stored channel, version and user to the crash reporter and starts it with the id of
 * the running platform. `SetInfo` only stores its values; they reach the reporter in `Init`, the
 * general settings before the start, and the user id and scene tag after it.
 */
#include "framework/presentation/bugly_sdk.h"

#include "framework/prelude.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "platform/device/crash_reporter.h"

namespace Keltrin {
namespace {

constexpr int kSceneTag = 3450;

void InitSDKBefore(CrashReporter& reporter) {
  reporter.isDebugMode = false;
  reporter.channel = BuglySDK::ChannelName;
  reporter.version = BuglySDK::AppVersion;
  reporter.defaultUser = BuglySDK::User;
  reporter.startDelaySeconds = 0;
  reporter.autoReportLevel = LogLevel::Error;
  reporter.quitsAfterCrash = false;
}

void InitSDK(CrashReporter& reporter, const std::string& appId) {
  reporter.Start(appId);
  reporter.handlesExceptions = true;
}

void InitUser(CrashReporter& reporter) {
  reporter.userId = BuglySDK::User;
  reporter.sceneTag = kSceneTag;
}

}  // namespace

void BuglySDK::SetInfo(std::string channelName, std::string appVersion, std::string user) {
  ChannelName = std::move(channelName);
  AppVersion = std::move(appVersion);
  User = std::move(user);
}

void BuglySDK::Init(const std::string& appIDForAndroid, const std::string& appIDForiOS) {
  std::string appId;
  if (PlatformUtil::RunningPlatform == PlatformUtil::RuntimePlatform::Android) appId = appIDForAndroid;
  if (PlatformUtil::RunningPlatform == PlatformUtil::RuntimePlatform::IPhonePlayer) appId = appIDForiOS;
  // On a desktop neither test above fills `appId`, so it ends here. The search for "No" is
  // case-sensitive and matches anywhere, so "None" and "abNo1" both stop the start, and the stored
  // ids keep their earlier values.
  if (appId.empty() || appId.find("No") != std::string::npos) return;

  AppIDForAndroid = appIDForAndroid;
  AppIDForiOS = appIDForiOS;
  CrashReporter& reporter = CrashReporter::Get();
  InitSDKBefore(reporter);
  InitSDK(reporter, appId);
  InitUser(reporter);
  LogUtil::Log("[BuglySDK]Init Done ");
}

}  // namespace Keltrin
