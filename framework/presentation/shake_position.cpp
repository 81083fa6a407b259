/*
 * Moves an object along a fixed line by sampling a curve once a frame, then puts it back where it
 * started.
 */
#include "framework/presentation/shake_position.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace Keltrin {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than the time. A time exactly on a key therefore starts that key's
  // segment, and the span below is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // A cubic Hermite segment.
  const Key& from = *std::prev(next);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float blend = t * t * (3 - 2 * t);
  return from.value + (next->value - from.value) * blend +
         span * t * (1 - t) * ((1 - t) * from.outSlope - t * next->inSlope);
}

void ShakePosition::Shake() {
  if (!isInShake && shakeData && IsRunning()) StartRoutine(RunShake(shakeData));
}

Routine ShakePosition::RunShake(std::shared_ptr<const ShakePositionData> data) {
  isInShake = true;
  m_restPosition = Object().LocalPosition();
  // The direction is turned into world axes once, so rotating the object during a shake does not
  // bend its path.
  const Vec3 along = Object().Rotation() * direction;
  for (float elapsed = 0; elapsed <= duration;) {
    // Time advances before the sample, so the last one may lie past progress 1, where the curve
    // holds its end value.
    elapsed += Clock::DeltaTime();
    const float offset = data->shakeCurve.Evaluate(elapsed / duration) * magnitude;
    Object().SetLocalPosition(m_restPosition + along * offset);
    co_await Wait::EndOfFrame();
  }
  ReturnToRest();
}

// A shake that is cut short must not leave the object displaced and unable to shake again.
void ShakePosition::OnDisable() {
  // The routine stops first, so it cannot displace the object again after the return.
  StopAllRoutines();
  if (isInShake) ReturnToRest();
}

void ShakePosition::ReturnToRest() {
  isInShake = false;
  Object().SetLocalPosition(m_restPosition);
}

}  // namespace Keltrin
