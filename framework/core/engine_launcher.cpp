/*
 * Carries the launch from the creation of the EngineLauncher component to the application's entry
 * function. OnCreate turns on logging, and Init then creates the event system, fills AppInfoConst
 * from the packaged document and calls the entry, in that order. The steps report trouble by
 * throwing, and OnCreate turns a std::exception from Init into one logged line and a request to
 * quit. The entry must have been set beforehand through SetEnterAppMainFunc.
 */
#include "framework/core/engine_launcher.h"

#include <stdexcept>

#include "framework/core/app_const.h"
#include "framework/core/keep_alive_util.h"
#include "framework/util/log_util.h"
#include "framework/util/serialize_util.h"
#include "platform/assets/assets.h"
#include "platform/assets/object_template.h"
#include "platform/core/clock.h"
#include "platform/input/event_system.h"

namespace KeltrinPlugin {
namespace {

constexpr std::string_view kAppInfoPath = "Preset/VersionMgr/AppInfo";
constexpr std::string_view kEventSystemPath = "Preset/EngineEventSystem/EngineEventSystem";
constexpr int kFailedLaunchExitCode = 1;

/// Every member is optional only so that a missing key can be told from a default.
struct AppInfoDocument {
  std::optional<std::string> AppName;
  std::optional<std::int64_t> ChannelType;
  std::optional<std::string> ChannelName;
  std::optional<bool> IsRelease;
  std::optional<std::string> AppVersion;
  std::optional<std::int64_t> BundleVersionCode;

  JSON_RECORD(AppName, ChannelType, ChannelName, IsRelease, AppVersion, BundleVersionCode)
};

// Takes the value out of an optional, or throws with the key's name so that the log tells which
// entry to add.
template <class T>
T Required(const std::optional<T>& value, std::string_view key) {
  if (!value) throw std::runtime_error(TextFormat::Format("\"{0}\" is missing", key));
  return *value;
}

// The constants are assigned one by one, so a key found missing part way leaves the earlier ones
// already set.
void ReadAppInfo(std::string_view json) {
  const auto document = SerializeUtil::ToObject<AppInfoDocument>(json);
  AppInfoConst::AppName = Required(document.AppName, "AppName");
  AppInfoConst::ChannelType = static_cast<ChannelType>(Required(document.ChannelType, "ChannelType"));
  AppInfoConst::ChannelName = Required(document.ChannelName, "ChannelName");
  AppInfoConst::IsRelease = Required(document.IsRelease, "IsRelease");
  AppInfoConst::AppVersion = Required(document.AppVersion, "AppVersion");
  AppInfoConst::BundleVersionCode = Required(document.BundleVersionCode, "BundleVersionCode");
}

}  // namespace

void EngineLauncher::SetEnterAppMainFunc(Action enterAppMain) { EnterAppMainFunc = std::move(enterAppMain); }

// The app info comes first so that the entry function can already read AppInfoConst.
void EngineLauncher::StartLauncher() {
  ParseAppInfo();
  EnterAppMain();
}

// With no entry set this throws, which during OnCreate counts as a failed launch like any other.
void EngineLauncher::EnterAppMain() {
  if (!EnterAppMainFunc) throw std::logic_error("The application has named no entry");
  EnterAppMainFunc();
}

void EngineLauncher::OnCreate() {
  // Logging is set up before anything else here, because the following steps write log lines.
  LogUtil::EnableLog(LauncherConst::IsEnabledDebugLog, SerializeUtil::ToJson);
  LogUtil::LogFormat("[EngineLauncher]Awake Time:{0}", Clock::UnscaledTime());
  SingletonMonoSimple::OnCreate();
  KeepAliveUtil::SetDontDestroyOnLoad(*this);
  // Only Init is guarded; an exception from the lines above leaves OnCreate.
  try {
    Init();
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[EngineLauncher]The game cannot start: {0}", failure.what());
    FrameLoop::RequestQuit(kFailedLaunchExitCode);
  }
}

void EngineLauncher::Init() {
  PreApp::InitEngineEventSystem();
  StartLauncher();
}

void EngineLauncher::ParseAppInfo() {
  AppInfoParser::Init();
  LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", Clock::UnscaledTime());
}

void EngineEventSystem::OnCreate() {
  SingletonMonoSimple::OnCreate();
  KeepAliveUtil::SetDontDestroyOnLoad(*this);
  // The event system and input module are components of this instantiated object, so it has to
  // exist before the two lookups below.
  eventObj = Assets::Require<ObjectTemplate>(kEventSystemPath)->Instantiate(&Object());
  eventSystem = eventObj->GetComponent<EventSystem>();
  inputModule = eventObj->GetComponent<PointerInputModule>();
  LogUtil::Log("[EngineEventSystem]Init");
}

void PreApp::InitEngineEventSystem() {
  SceneObject::Create(AppObjConst::EngineEventSystemGoName)->AddComponent<EngineEventSystem>();
  LogUtil::Log("[PreApp]InitEngineEventSystem");
}

void AppInfoParser::InitAppInfoConst() {
  // Loaded outside the try block, so a failure to load the asset is not reported as a malformed
  // document.
  const Asset<TextAsset> document = Assets::Require<TextAsset>(kAppInfoPath);
  try {
    ReadAppInfo(document->text);
  } catch (const std::exception& failure) {
    // Wraps parse errors and missing keys alike, putting the asset's path in front of the original
    // message.
    throw std::runtime_error(TextFormat::Format("{0} is malformed: {1}", kAppInfoPath, failure.what()));
  }
  LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", document->text);
}

}  // namespace KeltrinPlugin
