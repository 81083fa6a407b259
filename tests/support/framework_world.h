#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "framework/core/app.h"
#include "framework/core/app_const.h"
#include "framework/core/engine_launcher.h"
#include "framework/core/k_application.h"
#include "framework/core/platform_os.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/presentation/bugly_sdk.h"
#include "framework/presentation/debug/profiler_sampler.h"
#include "framework/presentation/sorting_order_2d.h"
#include "framework/resources/ab_pak.h"
#include "framework/util/path_util.h"
#include "framework/util/sealed_text.h"
#include "platform/core/handle.h"
#include "tests/support/platform_world.h"

namespace Testing {
namespace FrameworkWorld {

using namespace Keltrin;

/// Variables and the values that they held when it was made.
template <class... T>
class Saved {
 public:
  explicit Saved(T&... variables) : m_variables(variables...), m_values(variables...) {}
  void Restore() { m_variables = m_values; }

 private:
  std::tuple<T&...> m_variables;
  std::tuple<T...> m_values;
};

/// The framework's settings that a launch, a channel or a test changes.
struct Settings {
  Saved<std::string, ChannelType, std::string, bool, std::string, std::int64_t> appInfo{
      AppInfoConst::AppName,   AppInfoConst::ChannelType, AppInfoConst::ChannelName,
      AppInfoConst::IsRelease, AppInfoConst::AppVersion,  AppInfoConst::BundleVersionCode};
  Saved<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
        std::string, std::string, std::string>
      project{AppProjectInfo_Frame::AppName,
              AppProjectInfo_Frame::PackageName,
              AppProjectInfo_Frame::AESKey,
              AppProjectInfo_Frame::AESIVector,
              AppProjectInfo_Frame::WebSocketUrl,
              AppProjectInfo_Frame::WebSocketTestUrl,
              AppProjectInfo_Frame::Domain,
              AppProjectInfo_Frame::SDKApiPrefix,
              AppProjectInfo_Frame::BuglyAppIDForAndroid,
              AppProjectInfo_Frame::BuglyAppIDForiOS};
  Saved<std::string, std::string, bool, std::string, std::string> appPackage{
      AppConst::PackageName, AppConst::PackageVersion, AppConst::IsDebugVersion,
      AppConst::ConfigInternalVersion, AppConst::ConfigServerVersion};
  Saved<bool, bool, bool, bool, bool, bool, bool, bool, bool> appModes{AppConst::IsDevelopMode,
                                                                       AppConst::IsDebugMode,
                                                                       AppConst::IsHotUpdateMode,
                                                                       AppConst::IsEnabledEngineProfiler,
                                                                       AppConst::IsEnableGUI,
                                                                       AppConst::IsEnableAssistAppProfiler,
                                                                       AppConst::IsEnableAssistAppConsole,
                                                                       AppConst::IsEnabledEngineDebugLog,
                                                                       AppConst::IsEnabledDebugLog};
  Saved<float, bool, bool, ChannelType, std::vector<std::string>, std::vector<std::string>,
        std::vector<std::string>>
      appState{AppConst::FrameRateTimestep,  AppConst::HasAssetPackage, AppConst::IsReleaseApp,
               AppConst::ChannelType,        AppConst::AppVersions,     AppConst::LocalAssetVersions,
               AppConst::ServerAssetVersions};
  Saved<Nullable<UserInfo>, bool, bool, bool> session{App::UserInfo, AppGlobal::IsLoginSucceed,
                                                      AppGlobal::IsGameStart, KApplication::IsAppQuit};
  Saved<bool, bool, int> launcher{KeltrinPlugin::LauncherConst::IsEnabledDebugLog,
                                  KeltrinPlugin::LauncherConst::IsShowLogViewer,
                                  KeltrinPlugin::LauncherConst::ShowLogViewerCount};
  Saved<PlatformOSType, ChannelType, PlatformUtil::RuntimePlatform, std::string> device{
      PlatformOS::CurrType, Channel::CurrType, PlatformUtil::RunningPlatform, AndroidChannelCBApi::ApiPrefix};
  Saved<std::string, std::string, std::string, std::string, std::string, std::string, std::string> net{
      NetConst::WebSocketReleaseUrl, NetConst::WebSocketTestUrl, NetConst::WebSocketUrl,
      NetConst::AssetsWebUrl,        NetConst::LoginWebUrl,      EncryptConst::AES_Key,
      EncryptConst::AES_IVector};
  Saved<std::string, std::string, std::string, std::string, std::string> crashReports{
      BuglySDK::AppIDForAndroid, BuglySDK::AppIDForiOS, BuglySDK::ChannelName, BuglySDK::AppVersion,
      BuglySDK::User};
  Saved<std::map<std::string, ABBuildPakType>, std::map<std::string, std::string>> bundles{
      ABPakConst::PakTypeDic, ABPakConst::OneSharedPakDic};
  Saved<bool, bool, int> presentation{ProfilerSampler::IsUseProfilerSampler, ProfilerSampler::IsRecording,
                                      PosSortingOrder2D::BasicsSortingNumer};

  void Restore() {
    std::apply([](auto&... saved) { (saved.Restore(), ...); },
               std::tie(appInfo, project, appPackage, appModes, appState, session, launcher, device, net,
                        crashReports, bundles, presentation));
  }
};

}  // namespace FrameworkWorld

/// A reset that brings the framework's world down after a test, and back up as a new process finds it:
/// - `ResetPlatformWorld` runs the quit: the application closes its models, controllers and managers; the
///   scene's roots go, the launcher, the event system, "[EngineSingleton]" and the channel's object among
///   them, with the timers, tweens and routines; every singleton is released, the manager and module
///   registries and the buses with their listeners included, and so are the device channel, the parsed
///   configuration document, the screen's measures and the profiler's record; the stored settings and the
///   scratch data folder go with the rest of the platform's world;
/// - the framework's settings (the app info, the project's identity, the modes and versions, the player and
///   the session's flags, the platform stood in, the server addresses and keys, the crash reporter's details
///   and the bundle tables) return to what they were when the reset was made, before the first test;
/// - the launcher's entry is forgotten.
/// A test that leaves more living objects behind than there were before it fails. The game's test programs
/// install it as the framework's do, in their `main`.
inline std::function<void()> FrameworkWorldReset() {
  struct Start {
    FrameworkWorld::Settings settings;
    std::size_t liveCount = 0;
  };
  const auto start = std::make_shared<Start>();
  const auto reset = [start] {
    ResetPlatformWorld();
    KeltrinPlugin::EngineLauncher::SetEnterAppMainFunc({});
    start->settings.Restore();
  };
  reset();
  start->liveCount = Platform::Trackable::LiveCount();
  return [start, reset] {
    reset();
    const std::size_t live = Platform::Trackable::LiveCount();
    if (live > start->liveCount) ADD_FAILURE() << live - start->liveCount << " objects outlived the quit";
  };
}

}  // namespace Testing
