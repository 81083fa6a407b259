/*
 * Counts game time frame by frame once `Execute` has started the timing, and calls `taskFunc` in
 * the first update that reaches `duration`.
 */
#include "framework/presentation/effect_task.h"

#include "platform/core/clock.h"

namespace Keltrin {

void EffectTask::Execute() {
  m_isTiming = duration != 0;
  if (!m_isTiming) taskFunc(&Object());
}

void EffectTask::Reset() {
  m_isTiming = false;
  currTime = 0;
}

void EffectTask::OnUpdate() {
  if (!m_isTiming) return;
  currTime += Clock::DeltaTime();
  if (currTime < duration) return;
  // Cleared before the call, so that an `Execute` made by the task itself is not undone.
  m_isTiming = false;
  taskFunc(&Object());
}

}  // namespace Keltrin
