#pragma once

#include "framework/core/base_mgr.h"
#include "framework/core/heavy_timer.h"
#include "framework/core/timer.h"

namespace Keltrin {

/// Owns every timer component, on one child object for each kind. Callers go through `TimerUtil`.
class TimerMgr : public BaseMonoMgr<TimerMgr> {
 public:
  Handle<SimpleTimer> GlobalSimpleTimer;
  Handle<Timer> GlobalTimer;
  Handle<HeavyTimer> GlobalHeavyTimer;

  void Init() override { InitGlobalTimers(); }
  void InitGlobalTimers();

  Handle<SimpleTimer> CreateSimpleTimer() { return m_simpleTimersRoot->AddComponent<SimpleTimer>(); }
  Handle<Timer> CreateTimer() { return m_timersRoot->AddComponent<Timer>(); }
  Handle<HeavyTimer> CreateHeavyTimer() { return m_heavyTimersRoot->AddComponent<HeavyTimer>(); }

 private:
  Handle<SceneObject> m_simpleTimersRoot;
  Handle<SceneObject> m_timersRoot;
  Handle<SceneObject> m_heavyTimersRoot;
};

}  // namespace Keltrin
