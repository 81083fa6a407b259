/*
 * Takes the scenes from entry to the moment the loading screen goes away. In `MainScene` the
 * handlers report their step and start the work whose closing message calls the next handler, so
 * the sequence is held together by the listeners set in `OnEnter`. `PreloadScene` is the short
 * form: preload, wait for the loading screen to finish, hide it. Both load through `AppScene`,
 * which ties the assets to the scene's id, so that leaving the scene can unload them.
 */
#include "app/shell/startup/scenes.h"

#include "app/shell/buses.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/session/info_ctrl.h"
#include "app/shell/session/login_ctrl.h"
#include "app/shell/startup/project_application.h"
#include "framework/core/timer.h"
#include "framework/net/channel/channel.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/bugly_sdk.h"
#include "framework/resources/config_mgr.h"
#include "framework/resources/hot_update/version_update_mgr.h"
#include "framework/resources/load_pipeline_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"

namespace ProjectApp {

namespace {

constexpr float kSplashSeconds = 0.5f;
constexpr float kFullBarSeconds = 0.5f;
constexpr int kLongestReportedLoadMs = 120000;

/// The event, and on a new install its twin too.
std::vector<std::string> WithNewUserTwin(const std::string& event) {
  // On a new install "loading_time" gives "loading_time" and "new_user_loading_time". The flag
  // does not change here during a run, so an event that was started under both names is also ended
  // under both.
  if (ProjectApplication::Instance()->isNewInstall) return {event, "new_user_" + event};
  return {event};
}

/// Shows the step on the loading screen: its name, then its progress.
void Report(MainScene::ProgressState state) { App::SetLoadingUI(ToString(state), static_cast<int>(state)); }

}  // namespace

std::string_view ToString(MainScene::ProgressState state) {
  using enum MainScene::ProgressState;
  // Without a default case the compiler can warn when a new step is missing here. A value outside
  // the enumeration gives an empty text.
  switch (state) {
    case VersionUpdate: return "VersionUpdate";
    case AssetsInit: return "AssetsInit";
    case PermanentAssetsInit: return "PermanentAssetsInit";
    case ConnectLogin: return "ConnectLogin";
    case PreferencesInit: return "PreferencesInit";
    case ConfigInit: return "ConfigInit";
    case PreloadStart: return "PreloadStart";
    case ShowScene: return "ShowScene";
  }
  return {};
}

// The loader is made on first demand, and again if it is asked for after `Dispose`.
Handle<AssetLoader> AppScene::GetLoader() {
  if (!m_loader) m_loader = Make<AssetLoader>();
  return m_loader;
}

void AppScene::Dispose() {
  // The member is cleared before the loader is disposed of, so a second or nested call finds
  // nothing left to do.
  if (m_loader) std::exchange(m_loader, nullptr)->Dispose();
}

// Unloads by the id that `PreLoad` used. Two scenes with the same id would therefore release each
// other's assets.
void AppScene::OnLeave() { LoadPipelineMgr::Instance().UnloadPreLoad(PreLoadId()); }

void AppScene::PreLoad(Delegate<int, int> onProgress, Action onComplete) {
  LoadPipelineMgr::Instance().PreLoad(PreLoadId(), GetLoader(), preLoadAssetDict, std::move(onProgress),
                                      std::move(onComplete));
}

// All listeners are set before any step starts, so a step that finishes within its own starting
// call still finds its successor waiting.
void MainScene::OnEnter() {
  AppDispatcher& app = AppDispatcher::Instance();
  Listen(app, AppMsg::System_AssetsInitComplete, {this, &MainScene::OnAssetsInitComplete});
  Listen(app, AppMsg::System_PermanentAssetsInitComplete, {this, &MainScene::OnPermanentAssetsInitComplete});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Login_Succeed, {this, &MainScene::OnLoginSucceed});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Preferences_Inited, {this, &MainScene::OnPreferencesInited});
  Listen(app, AppMsg::System_ConfigInitComplete, {this, &MainScene::OnConfigInitComplete});
  Listen(app, AppMsg::UI_LoadingUIProgressComplete, {this, &MainScene::OnLoadingComplete});
  Report(ProgressState::VersionUpdate);
}

void MainScene::OnSwitchSceneComplete(const Payload&) {
  TimerUtil::GlobalSimpleTimer()->AddTimer(kSplashSeconds, [] { Channel::Current().hideSplashPage(); });
  StartUpAppProcess();
  for (const std::string& event : WithNewUserTwin("loading_time"))
    ChannelMgr::Instance().StartStatisticTimeEvent(event);
  ChannelMgr::Instance().SendStatisticEvent("init_loading_page");
}

// In develop mode the version update is skipped and the assets start at once; otherwise
// `InitAssets` is passed on as the updater's callback. The crash reporter gets its details before
// it is initialised; a debug host with the language "en" is reported as "debug_en".
void MainScene::StartUpAppProcess() {
  LogUtil::Log("[MainScene]Start Up App Process");
  BaseChannel& host = Channel::Current();
  BuglySDK::SetInfo((host.debug() ? "debug_" : "") + host.lang(), host.ver(), host.aid());
  BuglySDK::Init(AppProjectInfo_Frame::BuglyAppIDForAndroid);
  if (AppConst::IsDevelopMode) return InitAssets();
  VersionUpdateMgr::Instance().StartUpProcess({this, &MainScene::InitAssets});
}

void MainScene::InitAssets() {
  LogUtil::Log("[MainScene]Init Assets");
  Report(ProgressState::AssetsInit);
  ResMgr::Instance().InitAssets();
}

void MainScene::OnAssetsInitComplete() {
  Report(ProgressState::PermanentAssetsInit);
  ResMgr::Instance().InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitComplete() {
  Report(ProgressState::ConnectLogin);
  LoginCtrl::Instance->ConnectLogin();
}

// The loading time ends with the login, so it covers neither the configuration nor the preload. A
// later relogin has its own message, which this scene does not listen for, so it does not repeat
// the steps from here on.
void MainScene::OnLoginSucceed() {
  Report(ProgressState::PreferencesInit);
  Prefs().InitPreferences();
  for (const std::string& event : WithNewUserTwin("loading_time"))
    ChannelMgr::Instance().EndStatisticTimeEvent(event, kLongestReportedLoadMs);
}

void MainScene::OnPreferencesInited() {
  Report(ProgressState::ConfigInit);
  ConfigMgr::Instance().ParseAllConfig();
}

void MainScene::OnConfigInitComplete() {
  Report(ProgressState::PreloadStart);
  // The empty delegate means that this preload reports no progress: the screen stays at 80 until
  // the next step sets 100.
  PreLoad({}, {this, &MainScene::OnPreLoadComplete});
}

// Reports 100 although the scene is not shown yet. That waits for the loading screen's own
// completion message, handled in `OnLoadingComplete`.
void MainScene::OnPreLoadComplete() {
  Report(ProgressState::ShowScene);
  App::SetLoadingUIProgressComplete();
}

void MainScene::OnLoadingComplete() {
  // The full bar stays for another half second. The loading screen is hidden only after
  // `ShowScene`, so it covers the game while the start messages go out.
  TimerUtil::GlobalSimpleTimer()->AddTimer(
      kFullBarSeconds, {this, [this] {
                          AudioMgr::Instance().InitDefaultButtonSound(AudioMgr::kDefaultButtonSound);
                          AudioMgr::Instance().PlayBGM("bgm_MainScene");
                          ShowScene();
                          HideLoadingUI();
                          for (const std::string& event : WithNewUserTwin("init_main_page"))
                            ChannelMgr::Instance().SendStatisticEvent(event);
                        }});
}

// The flag changes between the two messages: a listener that runs during `Game_StartBefore` does
// not yet see it set by this call, while one that runs during `Game_Start` does.
void MainScene::ShowScene() {
  LogUtil::Log("[MainScene]ShowScene");
  InfoCtrl::Instance->SendFirebaseTokenToServer();
  SendCtrl(CtrlMsg::Game_StartBefore);
  AppGlobal::IsGameStart = true;
  SendCtrl(CtrlMsg::Game_Start);
}

void PreloadScene::OnEnter() {
  Listen(AppDispatcher::Instance(), AppMsg::UI_LoadingUIProgressComplete,
         {this, &PreloadScene::OnLoadingComplete});
  App::SetLoadingUI(m_loadingText, 0);
}

void PreloadScene::OnSwitchSceneComplete(const Payload&) {
  // Multiplying first keeps the integer division useful: 1 of 3 gives 33, where 1 / 3 would
  // already be 0.
  PreLoad([](int loaded, int total) { App::SetLoadingUIProgress(100 * loaded / total); },
          [] { App::SetLoadingUIProgressComplete(); });
}

void PreloadScene::OnLoadingComplete() {
  // `typeid(*this)` names the object's actual class, so a lobby is logged as `LobbyScene`.
  LogUtil::LogFormat("[{0}]ShowScene", ShortTypeName(typeid(*this)));
  HideLoadingUI();
}

}  // namespace ProjectApp
