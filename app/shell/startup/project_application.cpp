/*
 * Carries control from the host to the game's first scene. `MainLauncher::Main` keeps the server
 * address and creates the launch object, which calls back into `AppMain::Main`. That copies the
 * deployment settings into the framework's constants, then creates the application object and
 * hands it to `App`. `Enable` does the real set-up in a fixed order and ends by entering the game
 * through `GameMgr`. The remaining methods switch the resolution and frame rate modes, whose
 * choices live in the preferences.
 */
#include "app/shell/startup/project_application.h"

#include "app/shell/common/common_const.h"
#include "app/shell/startup/app_register.h"
#include "framework/core/app.h"
#include "framework/core/deployment_settings.h"
#include "framework/core/engine_launcher.h"
#include "framework/core/global_mgr.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/presentation/game_mgr.h"
#include "framework/presentation/screen_const.h"
#include "framework/resources/ab_pak.h"
#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"
#include "framework/util/sealed_text.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/display.h"
#include "platform/render/camera.h"

namespace ProjectApp {

namespace {
// Only the presence of this key counts; the 1 stored under it is not read here.
constexpr char kNewInstallKey[] = "isNewInstall";
constexpr char kHDModeKey[] = "Application_isHDMode";
constexpr char kHFRModeKey[] = "Application_isHFRMode";

/// Given at launch; it replaces the deployment's endpoints when it is not empty.
std::string g_serverUrl;
}  // namespace

// The address and the entry are stored before the launcher component is added, so both are in
// place whenever it makes its call.
void MainLauncher::Main(std::string serverUrl) {
  ScreenOrientationSetting();
  g_serverUrl = std::move(serverUrl);
  KeltrinPlugin::EngineLauncher::SetEnterAppMainFunc(&MainLauncher::InvokeAppMain);
  SceneObject::Create(AppObjConst::LauncherGoName)->AddComponent<KeltrinPlugin::EngineLauncher>();
}

void MainLauncher::ScreenOrientationSetting() {
  DisplaySettings& display = Display::Settings();
  display.orientation = ScreenOrientation::Portrait;
  display.autorotateToPortrait = display.autorotateToPortraitUpsideDown = false;
  display.autorotateToLandscapeLeft = display.autorotateToLandscapeRight = false;
}

// A C++ program cannot look a type up by its name, so the game's entry is bound here when it is built.
void MainLauncher::InvokeAppMain() { AppMain::Main(); }

// Both redirections come before `Instance()`, because that call adds the application component.
// Whatever the component reads as it starts then already holds the deployment's values.
void AppMain::Main() {
  LogUtil::LogFormat("[AppMain]Main Time:{0}", Clock::UnscaledTime());
  AppInfoRedirection::RedirectionStaticField();
  AppRedirection::AppConst_Redirection();
  App::InitApplication(ProjectApplication::Instance());
}

// `AppProjectInfo_Redirection` has to stay first: the other four copy from the
// `AppProjectInfo_Frame` fields that it fills, and would otherwise pass on what stood there
// before.
void AppInfoRedirection::RedirectionStaticField() {
  AppProjectInfo_Redirection();
  AppConst_Redirection();
  EncryptConst_Redirection();
  NetConst_Redirection();
  AndroidChannelApi_Redirection();
}

void AppInfoRedirection::AppProjectInfo_Redirection() {
  const DeploymentSettings& project = DeploymentSettings::Get();
  using Frame = AppProjectInfo_Frame;
  Frame::AppName = project.AppName;
  Frame::PackageName = project.PackageName;
  Frame::AESKey = project.AESKey;
  Frame::AESIVector = project.AESIVector;
  Frame::WebSocketUrl = project.WebSocketUrl;
  Frame::WebSocketTestUrl = project.WebSocketTestUrl;
  Frame::Domain = project.Domain;
  Frame::SDKApiPrefix = project.SDKApiPrefix;
  Frame::BuglyAppIDForAndroid = project.BuglyAppIDForAndroid;
  Frame::BuglyAppIDForiOS = project.BuglyAppIDForiOS;
}

void AppInfoRedirection::AppConst_Redirection() { AppConst::PackageName = AppProjectInfo_Frame::PackageName; }

void AppInfoRedirection::EncryptConst_Redirection() {
  EncryptConst::AES_Key = AppProjectInfo_Frame::AESKey;
  EncryptConst::AES_IVector = AppProjectInfo_Frame::AESIVector;
}

// One launch address takes the place of both the release and the test endpoint, so with it the
// choice between the two makes no difference.
void AppInfoRedirection::NetConst_Redirection() {
  NetConst::WebSocketReleaseUrl = g_serverUrl.empty() ? AppProjectInfo_Frame::WebSocketUrl : g_serverUrl;
  NetConst::WebSocketTestUrl = g_serverUrl.empty() ? AppProjectInfo_Frame::WebSocketTestUrl : g_serverUrl;
}

void AppInfoRedirection::AndroidChannelApi_Redirection() {
  AndroidChannelCBApi::ApiPrefix = AppProjectInfo_Frame::SDKApiPrefix;
}

void AppRedirection::AppConst_Redirection() {
  AppConst::ConfigInternalVersion = DeploymentSettings::Get().ConfigInternalVersion;
}

// The quit check keeps a late caller from creating a new object during shutdown. It guards
// creation only: a handle that is still set is returned even then.
Handle<ProjectApplication> ProjectApplication::Instance() {
  static Handle<ProjectApplication> instance;
  if (!instance && !IsAppQuit) {
    AppObjConst::ApplicationGo = SceneObject::Create(AppObjConst::ApplicationGoName);
    instance = AppObjConst::ApplicationGo->AddComponent<ProjectApplication>();
  }
  return instance;
}

// The flag is taken before the key is written; the other way round no launch would count as new.
// It stays true for the whole first run, and the next launch finds the key.
void ProjectApplication::Init() {
  KApplication::Init();
  isNewInstall = !PrefsUtil::HasKey(kNewInstallKey);
  if (isNewInstall) PrefsUtil::WriteInt(kNewInstallKey, 1);
}

// The order matters. `InitAppSetting` sets the plain frame rate, which `InitSettingMode` then
// replaces with the stored mode. Both `Register` calls must precede `StartUpMgr`, which starts the
// managers that they add, and the game is entered only after `AfterInitDefine` has finished the
// constants.
void ProjectApplication::Enable() {
  KApplication::Enable();
  Channel::Init();
  InitDefine();
  InitAppSetting();
  InitSettingMode();
  // The tweens need no set-up: their runner starts with its defaults, delayed calls included, on first use.
  AppBaseRegister::Register();
  AppRegister::Register();
  StartUpMgr();
  AfterInitDefine();
  StartUpGameMain();
}

void ProjectApplication::InitDefine() {
  AppConst::Init();
  ABPakConst::Init();
  ColorConst::Init();
}

void ProjectApplication::InitAppSetting() {
  Log::SetEnabled(AppConst::IsEnabledEngineDebugLog);
  Log::SetFilter(LogLevel::Info);
  DisplaySettings& display = Display::Settings();
  display.runInBackground = AppConst::IsRunInBG;
  display.neverSleep = true;
  display.vSyncCount = 0;
  display.lodBias = 1;
  display.antiAliasing = AppConst::AntiAliasing;
  // A starting value only: `InitHFRMode` sets the target again later in `Enable`.
  display.targetFrameRate = AppConst::FrameRate;
  AppConst::UpdateFrameRate();
}

void ProjectApplication::InitSettingMode() {
  InitHDMode();
  InitHFRMode();
}

// Applies the stored choice without writing it back, so a player who never chose has no entry and
// gets the default, on.
void ProjectApplication::InitHDMode() {
  SetHighDefinitionMode(m_isHDMode = PrefsUtil::ReadBool(kHDModeKey, true));
}

void ProjectApplication::InitHFRMode() {
  SetHighFrameRateMode(m_isHFRMode = PrefsUtil::ReadBool(kHFRModeKey, true));
}

void ProjectApplication::StartUpMgr() { GlobalMgr::Instance().StartUp(); }

void ProjectApplication::AfterInitDefine() {
  AppConst::AfterInit();
  NetConst::AfterInit();
}

void ProjectApplication::StartUpGameMain() {
  LogUtil::Log("[Application]StartUpGameMain");
  // A first launch takes the initial route, while a restart within the same process enters the
  // main scene directly.
  IsRestart ? GameMgr::Instance().EnterMain() : GameMgr::Instance().InitialMain();
}

void ProjectApplication::SetIsHDMode(bool isOn) {
  PrefsUtil::WriteBool(kHDModeKey, isOn);
  SetHighDefinitionMode(m_isHDMode = isOn);
}

void ProjectApplication::SetIsHFRMode(bool isOn) {
  PrefsUtil::WriteBool(kHFRModeKey, isOn);
  SetHighFrameRateMode(m_isHFRMode = isOn);
}

// A screen counts as huge only if both sides exceed their limits, and then it is scaled down in
// either mode. If the limits were 1000 by 2000 and the factor 0.5, a 1200 by 2400 screen would run
// at 600 by 1200 even in high definition, but one of 1200 by 1900 would keep its size there.
// `current` is a reference, so the assignment also updates the size that `ScreenConst` hands out.
void ProjectApplication::SetHighDefinitionMode(bool isHDMode) {
  const Vec2 raw = ScreenConst::RawResolution();
  const bool isHuge = raw.x > ScreenConst::MaxWidth && raw.y > ScreenConst::MaxHeight;
  Vec2& current = ScreenConst::CurrResolution();
  // From the device's own size each time, so that switching the mode back on restores it.
  current = !isHDMode || isHuge ? raw * ScreenConst::MaxLowerFactor : raw;
  SetScreenResolution(current.x, current.y, true);
}

void ProjectApplication::SetHighFrameRateMode(bool isHFRMode) {
  Display::Settings().targetFrameRate = isHFRMode ? AppConst::HighFrameRate : AppConst::FrameRate;
  AppConst::UpdateFrameRate();
}

// Rounds rather than truncates, since scaling by a float factor can land just below a whole
// number: 755.9999 becomes 756 and not 755.
void ProjectApplication::SetScreenResolution(float width, float height, bool isFullScreen) {
  StartRoutine(OnSetScreenResolution(static_cast<int>(std::lround(width)),
                                     static_cast<int>(std::lround(height)), isFullScreen));
}

// The cameras are off from before the first wait until after the second, so that none of them
// draws while the size changes. The same list serves both loops, and a camera created in between
// is left alone.
Routine ProjectApplication::OnSetScreenResolution(int width, int height, bool isFullScreen) {
  const std::vector<Handle<Camera>> cameras = Camera::All();
  for (const Handle<Camera>& camera : cameras) camera->SetEnabled(false);
  co_await Wait::EndOfFrame();
  Display::SetResolution(width, height, isFullScreen);
  co_await Wait::EndOfFrame();
  for (const Handle<Camera>& camera : cameras) {
    // A camera may have been destroyed during the two waits, so its handle is checked again.
    if (camera) camera->SetEnabled(true);
  }
}

}  // namespace ProjectApp
