#include "framework/core/timer_mgr.h"

namespace Keltrin {

void TimerMgr::InitGlobalTimers() {
  m_simpleTimersRoot = SceneObject::Create("SimpleTimers", &Object());
  m_timersRoot = SceneObject::Create("Timers", &Object());
  m_heavyTimersRoot = SceneObject::Create("HeavyTimers", &Object());
  GlobalSimpleTimer = CreateSimpleTimer();
  GlobalTimer = CreateTimer();
  GlobalHeavyTimer = CreateHeavyTimer();
}

namespace TimerUtil {
namespace {

template <class Kind>
Handle<Kind> g_gamePlay;

template <class Kind>
Handle<Kind> Global(Handle<Kind> TimerMgr::*timer) {
  const auto mgr = TimerMgr::Existing();
  return mgr ? (*mgr).*timer : Handle<Kind>();
}

template <class Kind>
Handle<Kind> GamePlay(Handle<Kind> (TimerMgr::*create)()) {
  if (!g_gamePlay<Kind>) g_gamePlay<Kind> = (TimerMgr::Instance().*create)();
  return g_gamePlay<Kind>;
}

}  // namespace

Handle<SimpleTimer> GlobalSimpleTimer() { return Global(&TimerMgr::GlobalSimpleTimer); }
Handle<Timer> GlobalTimer() { return Global(&TimerMgr::GlobalTimer); }
Handle<HeavyTimer> GlobalHeavyTimer() { return Global(&TimerMgr::GlobalHeavyTimer); }

Handle<SimpleTimer> GamePlaySimpleTimer() { return GamePlay(&TimerMgr::CreateSimpleTimer); }
Handle<Timer> GamePlayTimer() { return GamePlay(&TimerMgr::CreateTimer); }
Handle<HeavyTimer> GamePlayHeavyTimer() { return GamePlay(&TimerMgr::CreateHeavyTimer); }

void SetGamePlaySimpleTimer(Handle<SimpleTimer> timer) { g_gamePlay<SimpleTimer> = timer; }
void SetGamePlayTimer(Handle<Timer> timer) { g_gamePlay<Timer> = timer; }
void SetGamePlayHeavyTimer(Handle<HeavyTimer> timer) { g_gamePlay<HeavyTimer> = timer; }

}  // namespace TimerUtil
}  // namespace Keltrin
