#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// Runs routines for code that has no component of its own: `CoroutineMgr::Instance().StartRoutine(Load())`.
/// They end with this manager, not with their caller, so they must hold handles and values only.
class CoroutineMgr : public BaseMonoMgr<CoroutineMgr> {
 public:
  RoutineId StartRoutine(Routine&& routine) { return Platform::StartRoutine(*this, std::move(routine)); }
  /// Leaves `routine` behind as the started routine's name.
  RoutineId StartRoutine(Routine& routine) { return Platform::StartRoutine(*this, routine); }
  void StopRoutine(RoutineId id) { Platform::StopRoutine(id); }
  void StopRoutine(const Routine& routine) { Platform::StopRoutine(routine); }
  void StopAllRoutine() { StopAllRoutines(); }

  /// Calls `func` after that many frames; for 0 or less, before returning.
  void WaitForFrames(int frames, Action func);
};

}  // namespace Keltrin
