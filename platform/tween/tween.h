#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/delegate.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace Platform {

class TweenState;

enum class TweenClock { Scaled, Unscaled, FixedStep };
enum class LoopMode { Restart, Yoyo };

/// Refers to one tween. A tween starts by itself in the next tween phase, linear and on game time unless told
/// otherwise, and ends with its target. Once it has ended, every operation here does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Handle<Trackable> state) : m_state(state) {}

  Tween SetEase(Ease ease) const;
  /// Waited once, before the first cycle.
  Tween SetDelay(float seconds) const;
  /// How many cycles it runs in all. With `Yoyo`, there and back are two.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween SetClock(TweenClock clock) const;
  Tween SetTimeScale(float scale) const;
  float TimeScale() const;

  /// After each step.
  Tween OnUpdate(Action action) const;
  /// At the end of each cycle.
  Tween OnLoop(Action action) const;
  /// After the last cycle, when the tween has already ended.
  Tween OnComplete(Action action) const;

  void Pause() const;
  void Resume() const;
  /// Ends it where it stands, without calling back.
  void Kill() const;

  /// Not yet ended; it may be paused.
  bool IsActive() const;
  bool IsPlaying() const;

  // For a tween made by `Tweens::Sequence`, which takes the step over. A step cannot be endless.

  /// After everything added so far.
  Tween Append(Tween step) const;
  Tween AppendCallback(Action action) const;

 private:
  TweenState* State() const;
  template <class F>
  Tween With(F&& change) const;

  Handle<Trackable> m_state;
};

/// Makes tweens. Callbacks never run after `target` has gone, so they may capture it; a null target means a
/// tween that belongs to nothing. A tween whose step throws is logged and killed.
namespace Tweens {

/// Calls `apply` with the eased progress from 0 to exactly 1, and `onBegin` once before the first of those
/// calls.
Tween Progress(const Trackable* target, float duration, Delegate<float> apply, Action onBegin = {});

/// The value at that progress; exact at both ends.
template <class T>
T Between(const T& from, const T& to, float progress) {
  if (progress == 1) return to;
  if constexpr (std::is_same_v<T, Color>) {
    return Mix(from, to, progress);
  } else {
    return static_cast<T>(from + (to - from) * progress);
  }
}

/// Runs a number, vector or colour from one value to another.
template <class T>
Tween Value(const Trackable* target, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<Delegate<T>> apply) {
  return Progress(target, duration, [=](float progress) { apply(Between(from, to, progress)); });
}

/// The same from whatever `read` returns when the tween begins, which is after its delay.
template <class Read, class T = std::invoke_result_t<Read>>
Tween To(const Trackable* target, Read read, std::type_identity_t<T> to, float duration,
         std::type_identity_t<Delegate<T>> apply) {
  const auto from = std::make_shared<T>();
  return Progress(
      target, duration, [=](float progress) { apply(Between(*from, to, progress)); },
      [=] { *from = read(); });
}

/// Calls back after the delay, on unscaled time. With `SetLoops` it calls back at the end of every cycle.
Tween DelayedCall(const Trackable* target, float delay, Action action);

/// An empty sequence, to be filled with `Append` and its kin. It loops by restarting only.
Tween Sequence(const Trackable* target);

void KillAllOf(const Trackable& target);
void KillAll();

}  // namespace Tweens
}  // namespace Platform
