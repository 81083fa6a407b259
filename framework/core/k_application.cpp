/*
 * Drives the application through launch, restart and quit. A restart is a routine spread over two
 * frame ends: it destroys the scene roots, closes everything through the same `CloseApp` that a
 * quit uses, and then calls the virtual `Enable`, so that an override registers its parts again.
 * Focus and pause changes go out on two buses, one for leaving and one for coming back.
 */
#include "framework/core/k_application.h"

#include <algorithm>
#include <array>

#include "framework/core/date_time_mgr.h"
#include "framework/core/global_mgr.h"
#include "framework/core/keep_alive_util.h"
#include "framework/core/module_mgr.h"
#include "framework/core/platform_os.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace Keltrin {
namespace {

// The engine singleton root is listed only to outlast the sweep: `RunRestart` destroys it itself,
// once `CloseApp` has disposed the managers.
constexpr std::array<std::string_view, 4> kRootsKeptByRestart = {
    AppObjConst::LauncherGoName, AppObjConst::EngineEventSystemGoName, AppObjConst::ApplicationGoName,
    AppObjConst::EngineSingletonGoName};

}  // namespace

void KApplication::Init() {
  LogUtil::Log("[Application]Init");
  IsAppFocus = true;
  KeepAliveUtil::SetDontDestroyOnLoad(*this);
}

void KApplication::Enable() {
  LogUtil::Log("[Application]Enable");
  AppObjConst::ApplicationGo = &Object();
  // Made anew on each call, as a restart has destroyed the former one. Component singletons attach
  // themselves below it, so an override creates them after this.
  AppObjConst::EngineSingletonGo = KeepAliveUtil::CreateRoot(AppObjConst::EngineSingletonGoName);
  PlatformOS::Init();
}

void KApplication::Restart() {
  // Two restarts at once would each enable the application, and so register everything twice.
  if (IsRoutineRunning(m_restart)) return;
  LogUtil::Log("[Application]Restart");
  // Both are set before the routine starts, so an `Enable` override can tell the cases apart: the
  // count is 0 at launch and 1 during the first restart.
  IsRestart = true;
  ++RestartCount;
  m_restart = StartRoutine(RunRestart());
}

Routine KApplication::RunRestart() {
  // The tweens are killed and the screens destroyed below, so a reward still flying would never be paid;
  // its listeners pay it out here, while the world and the modules still stand.
  onBeforeRestart();
  Tweens::KillAll();
  ClearAllObjects();
  co_await Wait::EndOfFrame();
  CloseApp();
  AppObjConst::EngineSingletonGo->Destroy();
  co_await Wait::EndOfFrame();
  Enable();
}

void KApplication::Quit() { FrameLoop::RequestQuit(); }

void KApplication::OnClickKeyCodeHome() {
  AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Home);
  LogUtil::Log("[Application]OnClickAppHome");
}

void KApplication::OnClickKeyCodeEscape() {
  AppDispatcher::Instance().Dispatch(AppMsg::KeyCode_Escape);
  LogUtil::Log("[Application]OnClickAppEscape");
}

// Modules go first, so that their `Dispose` hooks run before the managers are disposed.
void KApplication::CloseApp() {
  ModuleMgr::Instance().DisposeAllModule();
  GlobalMgr::Instance().DisposeAllMgr();
  GlobalMgr::Instance().Dispose();
}

void KApplication::ClearAllObjects() {
  for (const Handle<SceneObject>& root : Scene::Roots()) {
    if (root && root->IsActive() && IsCanDestroyObj(*root)) root->Destroy();
  }
}

// Judges by the topmost ancestor, so whatever stands below a kept root is kept too.
bool KApplication::IsCanDestroyObj(SceneObject& object) {
  return std::ranges::count(kRootsKeptByRestart, object.Root()->name) == 0;
}

void KApplication::OnUpdate() {
  if (PlatformUtil::RunningPlatform != PlatformUtil::RuntimePlatform::Android) return;
  if (Input::WasKeyPressed(Key::Home)) OnClickKeyCodeHome();
  if (Input::WasKeyPressed(Key::Back)) OnClickKeyCodeEscape();
}

// Leaving is announced at once, since no frame may follow it; coming back waits for the next frame.
void KApplication::OnFocusChanged(bool hasFocus) {
  LogUtil::LogFormat("[Application]OnApplicationFocus: {0}", hasFocus);
  IsAppFocus = hasFocus;
  if (hasFocus) {
    MainThreadDispatcher::Dispatch(MainThreadMsg::App_Focus_True, true);
  } else {
    // Taken before the message goes out, so that its listeners already read the new time.
    LastFocusFlaseTime = DateTimeMgr::Instance().GetServerCurrTimestamp();
    AppDispatcher::Instance().Dispatch(AppMsg::App_Focus_False, false);
  }
}

// Split like the focus: a pause is announced within this call, a resume through the main thread
// bus. The payload is the new state, hence false for a resume.
void KApplication::OnPauseChanged(bool isPaused) {
  LogUtil::LogFormat("[Application]OnApplicationPause: {0}", isPaused);
  IsAppPause = isPaused;
  if (isPaused) {
    AppDispatcher::Instance().Dispatch(AppMsg::App_Pause_True, true);
  } else {
    MainThreadDispatcher::Dispatch(MainThreadMsg::App_Pause_False, false);
  }
}

// The flag is raised before anything is closed, because code that runs during the closing looks at
// it: a `RedDotDispatcher` made that late does not read its stored badges.
void KApplication::OnQuit() {
  LogUtil::Log("[Application]OnApplicationQuit");
  IsAppQuit = true;
  AppDispatcher::Instance().Dispatch(AppMsg::App_Quit);
  CloseApp();
}

}  // namespace Keltrin
