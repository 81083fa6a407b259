#pragma once

#include "framework/prelude.h"

namespace Platform {
class SceneObject;
}

namespace KeltrinPlugin {

/// The servers that a build talks to.
enum class ChannelType : std::int32_t { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };

/// The values of the app info document, read at launch.
struct AppInfoConst {
  static inline std::string AppName;
  /// The device channel replaces it with its own type when it starts.
  static inline KeltrinPlugin::ChannelType ChannelType = KeltrinPlugin::ChannelType::LocalDebug;
  static inline std::string ChannelName;
  static inline bool IsRelease = false;
  static inline std::string AppVersion;
  static inline std::int64_t BundleVersionCode = 0;
};

}  // namespace KeltrinPlugin

namespace Keltrin {

using KeltrinPlugin::AppInfoConst;
using KeltrinPlugin::ChannelType;

/// The project's identity. The application's entry fills it before `App::InitApplication`.
struct AppProjectInfo_Frame {
  static inline std::string AppName;
  static inline std::string PackageName;
  static inline std::string AESKey;  ///< 16 characters, as is the vector
  static inline std::string AESIVector;
  static inline std::string WebSocketUrl;
  static inline std::string WebSocketTestUrl;
  static inline std::string Domain;
  static inline std::string SDKApiPrefix;  ///< Begins the name of every method of the device host.
  static inline std::string BuglyAppIDForAndroid;
  static inline std::string BuglyAppIDForiOS;
};

/// The framework's start-up switches, versions and constants.
struct AppConst {
  static constexpr char FrameVersion[] = "3.0.0";
  static constexpr char CommonModuleVersion[] = "3.0.0";
  static constexpr bool IsResourcesMode_Default = true;
  static constexpr bool IsSyncLoadMode_Default = false;
  static constexpr bool IsDevelopmentBuild = false;
  static constexpr bool IsShowNetDebugLog = false;
  static constexpr bool IsShowNetProtoDebugLog = true;
  static constexpr int EnabledFilterLogType = 7;  ///< Lets every kind of line through.
  static constexpr bool IsRunInBG = true;
  static constexpr int SleepTimeoutMode = -1;  ///< The screen never sleeps.
  static constexpr int AntiAliasing = 0;
  static constexpr int FrameRate = 30;
  static constexpr int HighFrameRate = 60;
  static constexpr float HDViewScale = 0.85f;
  static constexpr int PixelsPerUnit = 100;
  static constexpr char ABExtName[] = ".bytes";

  static inline std::string PackageName;
  static inline std::string PackageVersion;
  /// The device host's debug flag; log files are written only while it is set.
  static inline bool IsDebugVersion = true;
  /// Names the packaged configuration document.
  static inline std::string ConfigInternalVersion;
  /// Names the downloaded configuration document; empty when there is none.
  static inline std::string ConfigServerVersion;

  static inline bool IsDevelopMode = true;
  static inline bool IsDebugMode = true;
  static inline bool IsHotUpdateMode = false;
  static inline bool IsEnabledEngineProfiler = false;
  static inline bool IsEnableGUI = false;
  static inline bool IsEnableAssistAppProfiler = false;
  static inline bool IsEnableAssistAppConsole = false;
  static inline bool IsEnabledEngineDebugLog = true;
  static inline bool IsEnabledDebugLog = true;

  /// Seconds that a frame lasts at the target frame rate.
  static inline float FrameRateTimestep = 0;
  static inline bool HasAssetPackage = true;

  static inline bool IsReleaseApp = false;
  static inline KeltrinPlugin::ChannelType ChannelType = KeltrinPlugin::ChannelType::LocalDebug;
  static inline std::vector<std::string> AppVersions;
  static inline const std::vector<std::string> DefaultAssetVersions = {"0", "0", "0"};
  static inline std::vector<std::string> LocalAssetVersions = DefaultAssetVersions;
  static inline std::vector<std::string> ServerAssetVersions = DefaultAssetVersions;

  /// Sets the mode switches and the package's name and version for a start.
  static void Init();
  /// Copies the release flag, channel type and version from `VersionMgr`, once the managers have started.
  static void AfterInit();
  /// Call after each change of the target frame rate.
  static void UpdateFrameRate();
};

/// The names of the framework's root objects, and the roots themselves while they exist.
struct AppObjConst {
  static constexpr char LauncherGoName[] = "[Launcher]";
  static constexpr char EngineEventSystemGoName[] = "[EngineEventSystem]";
  static constexpr char ApplicationGoName[] = "[Application]";
  static constexpr char PlatformOS[] = "[PlatformOS]";
  static constexpr char Channel[] = "[Channel]";
  static constexpr char EngineSingletonGoName[] = "[EngineSingleton]";
  static constexpr char ManagerGoName[] = "[Manager]";
  static constexpr char DispatcherGoName[] = "[Dispatcher]";
  static constexpr char LoaderGoName[] = "[Loader]";
  static constexpr char WorldSpaceGoName[] = "[WorldSpace]";
  static constexpr char CameraGoName[] = "[Camera]";
  static constexpr char UIGoName[] = "[UI]";
  static constexpr char GamePlayGoName[] = "[GamePlay]";

  static inline Handle<SceneObject> ApplicationGo;
  static inline Handle<SceneObject> PlatformOSGo;
  static inline Handle<SceneObject> ChannelGo;
  static inline Handle<SceneObject> EngineSingletonGo;
  static inline Handle<SceneObject> ManagerGo;
  static inline Handle<SceneObject> DispatcherGo;
  static inline Handle<SceneObject> LoaderGo;
  static inline Handle<SceneObject> WorldSpaceGo;
  static inline Handle<SceneObject> CameraGo;
  static inline Handle<SceneObject> UIGo;
  static inline Handle<SceneObject> GamePlayGo;
};

/// How far the session has come.
struct AppGlobal {
  /// A login was accepted and no reconnect has begun since. The link sends nothing while it is false.
  static inline bool IsLoginSucceed = false;
  /// The main scene has been shown.
  static inline bool IsGameStart = false;
};

}  // namespace Keltrin
