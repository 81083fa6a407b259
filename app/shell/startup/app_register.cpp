/*
 * Tells the managers at startup what the program consists of: `AppBaseRegister` adds the broad set
 * of managers and fills them with scenes, configs, message types, modules and UI packages, and
 * `AppRegister` adds three more and registers shaders, bundles, a font and log exceptions. Both
 * add their managers to `GlobalMgr` before registering any content. Nothing is kept here; every
 * step hands its data to a singleton or to another register class.
 */
#include "app/shell/startup/app_register.h"

#include "app/game/world/game_play_mgr.h"
#include "app/protocol/ws_net_mgr_register.h"
#include "app/protocol/ws_net_msg.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/config/config_mgr_register.h"
#include "app/shell/module_mgr_register.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/startup/scenes.h"
#include "app/ui_packages/all_binders.h"
#include "framework/core/coroutine_mgr.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/dispatcher_mgr.h"
#include "framework/core/global_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/core/tick_update_mgr.h"
#include "framework/core/timer_mgr.h"
#include "framework/net/http_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/presentation/debug/assist_debug_mgr.h"
#include "framework/presentation/game_mgr.h"
#include "framework/presentation/log_mgr.h"
#include "framework/presentation/scene_mgr.h"
#include "framework/presentation/screenshot_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "framework/presentation/world_space_mgr.h"
#include "framework/resources/bundles/asset_bundle_mgr.h"
#include "framework/resources/config_mgr.h"
#include "framework/resources/graphics_mgr.h"
#include "framework/resources/hot_update/version_update_mgr.h"
#include "framework/resources/load_pipeline_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/version_mgr.h"

namespace ProjectApp {

namespace {

// The fold over the comma operator runs from left to right, so managers reach `GlobalMgr` in the
// order in which the type list names them, and each `Instance()` is called at that moment.
template <class... Managers>
void AddManagers() {
  (GlobalMgr::Instance().AddMgr(Managers::Instance()), ...);
}

}  // namespace

void AppBaseRegister::Register() {
  RegisterManager();
  AutoRegister();
}

void AppBaseRegister::RegisterManager() {
  // The order of this list is the order of the `AddMgr` calls, so moving a name is a change of
  // behaviour and not of layout.
  AddManagers<AssistDebugMgr, AssetBundleMgr, CameraMgr, ConfigMgr, DateTimeMgr, DispatcherMgr, GameMgr,
              GraphicsMgr, LoadPipelineMgr, LogMgr, ModuleMgr, ResMgr, SceneMgr, VersionMgr, WSNetMgr,
              AudioMgr, CoroutineMgr, HttpMgr, SceneSwitchMgr, ScreenshotMgr, TickUpdateMgr, TimerMgr, UIMgr,
              VersionUpdateMgr, WorldSpaceMgr>();
}

void AppBaseRegister::AutoRegister() {
  SceneMgrRegister::AutoRegisterScene();
  ConfigMgrRegister::AutoRegisterConfig();
  WSNetMgrRegister::AutoRegisterProtoType();
  // Models go ahead of the controllers that look them up: `LoginCtrl::OnInit`, for one, asks
  // `ModuleMgr` for `LoginModel`, which has to be known by then. Keep this order when adding a
  // step.
  ModuleMgrRegister::AutoRegisterModel();
  ModuleMgrRegister::AutoRegisterCtrl();
  ModuleMgrRegister::AutoRegisterUICtrl();
  UIMgrRegister::AutoRegisterBinder();
  UIMgrRegister::AutoRegisterCommonPackage();
}

void SceneMgrRegister::AutoRegisterScene() {
  // The scene objects are made here, at registration, and not when a scene is entered, so their
  // constructors run during startup.
  SceneMgr::Instance().AddScene(Make<GamePlayScene>());
  SceneMgr::Instance().AddScene(Make<LobbyScene>());
  SceneMgr::Instance().AddScene(Make<MainScene>());
}

void UIMgrRegister::AutoRegisterBinder() { UI::BindAllPackages(); }

void UIMgrRegister::AutoRegisterCommonPackage() {
  // Taking "A000_common" out of this list would not drop the package, as
  // `RegisterCustomCommonPackage` names it again; it would only be registered after the other two.
  for (const char* package : {"A000_common", "A001_commonModule", "A002_bigBackground"})
    UIMgr::Instance().RegisterCommonPackage(package);
}

void AppRegister::Register() {
  RegisterManager();
  CustomRegister();
}

// These are the managers declared under `app/` that the base list leaves out; a new one of that
// kind belongs here.
void AppRegister::RegisterManager() { AddManagers<ChannelMgr, PreferencesMgr, GamePlayMgr>(); }

// The steps below fill `ResMgr`, `AssetBundleMgr`, `UIMgr` and `WSNetMgr`, all of which are added
// by `AppBaseRegister` and not by the `RegisterManager` of this class.
void AppRegister::CustomRegister() {
  RegisterPermanentAssets();
  RegisterStaticAssetBundle();
  RegisterFont();
  RegisterCustomCommonPackage();
  RegisterProtoLogIgnore();
}

void AppRegister::RegisterPermanentAssets() {
  AssetTable permanent;
  // The loop variable is a `std::string` because two plain character pointers cannot be joined
  // with `+`. The keys come out as "Shader/ui_text" and so on, and the finished table is handed
  // over in a single call.
  for (const std::string shader :
       {"ui_bitmap_font", "ui_image", "ui_text", "ui_blur", "skeleton_blend", "ui_skeleton_blend"})
    permanent["Shader/" + shader] = UAssetType::Shader;
  ResMgr::Instance().SetPermanentAssets(std::move(permanent));
}

void AppRegister::RegisterStaticAssetBundle() {
  // Bundles are named by relative path, extension included, and are added one call at a time.
  for (const char* bundle :
       {"atlas/common.bytes", "shared/staticshared.bytes", "shared/spinelibshared.bytes"})
    AssetBundleMgr::Instance().AddStaticAssetBundle(bundle);
}

void AppRegister::RegisterFont() { UIMgr::Instance().RegisterFont("GreeceBlack", {}); }

// A package named twice is kept once, so while the framework's list holds "A000_common" this adds nothing.
void AppRegister::RegisterCustomCommonPackage() { UIMgr::Instance().RegisterCommonPackage("A000_common"); }

// The heartbeat goes every few seconds and would bury everything else in the log.
void AppRegister::RegisterProtoLogIgnore() {
  // Requests and replies have separate ignore lists, so the heartbeat needs an entry in both; with
  // only one, half of the traffic would still be logged.
  WSNetMgr::Instance().RegisterC2SProtoLogIgnore(WSNetMsg::C2S_heartbeat);
  WSNetMgr::Instance().RegisterS2CProtoLogIgnore(WSNetMsg::S2C_heartbeat);
}

}  // namespace ProjectApp
