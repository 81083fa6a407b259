#pragma once

#include <string>
#include <string_view>

/// Which platform this build is for: a Linux desktop.
namespace Keltrin::PlatformUtil {

enum class RuntimePlatform {
  OSXPlayer,
  OSXEditor,
  WindowsPlayer,
  WindowsEditor,
  IPhonePlayer,
  Android,
  WebGLPlayer,
  LinuxPlayer
};

inline constexpr RuntimePlatform kRuntimePlatform = RuntimePlatform::LinuxPlayer;
/// What the code that depends on the platform at run time goes by; a test may stand in another.
inline RuntimePlatform RunningPlatform = kRuntimePlatform;

inline constexpr bool IsEditor = false;
inline constexpr bool IsAndroid = kRuntimePlatform == RuntimePlatform::Android;
inline constexpr bool IsiOS = kRuntimePlatform == RuntimePlatform::IPhonePlayer;
inline constexpr bool IsMobilePlatform = IsAndroid || IsiOS;
inline constexpr bool IsStandalone = !IsMobilePlatform;
inline constexpr bool IsTestRelease = false;

/// The name of a platform's folder of downloaded assets; empty for a platform that has none.
std::string_view PlatformName(RuntimePlatform platform = kRuntimePlatform);

}  // namespace Keltrin::PlatformUtil

/// The app's folders. Each path ends with "/".
namespace Keltrin::PathUtil {

/// What the app keeps between runs.
std::string RawDataPath();
/// What was installed.
std::string ProjectPath();
/// Packaged files that are opened by name.
std::string StreamingAssetsPath();

/// Where updatable assets lie: the streaming assets in develop mode, else `RawDataPath`.
std::string DataPath();
/// "www/linux/"
std::string PlatformSubDataPath();
std::string PlatformDataPath();

std::string FileProtoStreamingAssetsPath();
std::string FileProtoPlatformDataPath();

}  // namespace Keltrin::PathUtil

/// The fixed names below `PathUtil::RawDataPath`.
namespace Keltrin::PathConst {

inline std::string ConfigDir() { return PathUtil::RawDataPath() + "Data/Config/"; }
inline std::string OperationConfigPath() { return ConfigDir() + "OperationConfig.bytes"; }
inline std::string LogDir() { return PathUtil::RawDataPath() + "Log/"; }

/// Begins the name of the cached game settings in `ConfigDir`.
inline constexpr char WssGameConfigFilePrefix[] = "W";
/// The file of the game settings that a login reply carries, once the login has written or found it there;
/// empty before.
inline std::string WssGameConfigPath;

/// The endings of the two log files' names.
inline constexpr char ReceivedLog[] = "_Received.log";
inline constexpr char UnhandledLog[] = "_Unhandled.log";

}  // namespace Keltrin::PathConst
