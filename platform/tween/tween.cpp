/*
 * Plays tweens from one list that owns those running by themselves and is walked in the frame
 * loop's fixed and tween phases. Each pass adds the frame's time to a tween, and Seek turns the
 * total into a cycle and a share of it, which goes through the ease to `apply`. Appending moves a
 * tween out of the list into a sequence, which from then on seeks it by its own position. An ended
 * tween stays in the list until the sweep that closes a pass, so callbacks may end tweens or add
 * new ones during the walk.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace Platform {

/// A tween's settings and how far it has come. A sequence is a tween whose cycle seeks its steps.
class TweenState : public Trackable {
 public:
  struct Step {
    double start;
    std::unique_ptr<TweenState> tween;
  };

  bool IsActive() const { return IsAlive() && !target.IsDead(); }
  void End() { Expire(); }
  double TotalTime() const { return delay + duration * loops; }

  /// Moves on to `time`, counted from before the delay. True once the last cycle is over.
  bool Seek(double time) {
    constexpr double kRounding = 1e-6;  // Sums of frame lengths fall just short of round durations.
    if (isFinished || !IsActive()) return true;
    const double running = time - delay + kRounding;
    if (running < 0) return false;
    // Rewind leaves this flag set, so onBegin runs once even when an enclosing sequence repeats.
    if (!std::exchange(hasBegun, true)) onBegin();

    // However many cycles a long frame covers, only one cycle's end is reported.
    const double cyclesDone =
        duration > 0 ? std::floor(running / duration) : std::max<double>(loops, cycle + 1);
    // Without a duration, a finite tween has all its loops done at once, while an endless one
    // completes one cycle per call.
    isFinished = loops != Tween::kForever && cyclesDone >= loops;
    // The last cycle decides where the tween stops. With Yoyo and two loops it is cycle 1, an odd
    // one, so Show turns the share 1 into 0 and the tween ends where it began.
    if (isFinished) cycle = loops - 1;
    // With a duration of 0.5 and three loops, going from 0.4 to 1.2 gives cyclesDone 2: the end of
    // cycle 0 is shown, onLoop runs once, and cycle 2 goes on at position 0.2, share 0.4.
    if (cyclesDone > cycle) {
      Show(duration, 1);
      if (IsActive()) onLoop();
      if (!isFinished) Rewind(cyclesDone);
    }
    if (!isFinished && duration > 0) {
      // The margin can start a cycle slightly early: at time 0.9999995 with a duration of 1 the
      // position would be -0.0000005, so it is held at 0.
      const double position = std::max(0.0, running - kRounding - cycle * duration);
      Show(position, static_cast<float>(position / duration));
    }
    if (IsActive()) onUpdate();
    return isFinished;
  }

  LifeToken target;
  double duration = 0;  ///< Of one cycle.
  double delay = 0;
  double elapsed = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::Linear;
  TweenClock clock = TweenClock::Scaled;
  float timeScale = 1;
  bool isPaused = false;
  Delegate<float> apply;
  Action onBegin, onUpdate, onLoop, onComplete;
  std::vector<Step> steps;

 private:
  void Show(double position, float share) {
    if (!IsActive()) return;
    // The count of cycles is whole, and an odd one goes back.
    const bool isWayBack = loopMode == LoopMode::Yoyo && static_cast<std::int64_t>(cycle) % 2 == 1;
    apply(Eased(ease, isWayBack ? 1 - share : share));
    // Steps are driven by position alone; their own clock, time scale and pause are not read here.
    // Before its start a step gets a negative time and waits.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
      TweenState& step = *steps[i].tween;
      // Seek also returns true for a step that was killed or has lost its target, hence the second
      // check before onComplete.
      if (!step.isFinished && step.Seek(position - steps[i].start) && step.IsActive()) step.onComplete();
    }
  }

  void Rewind(double toCycle) {
    cycle = toCycle;
    // Goes down through nested sequences, whose finished steps would otherwise be skipped in the
    // next cycle.
    for (const Step& step : steps) {
      step.tween->isFinished = false;
      step.tween->Rewind(0);
    }
  }

  double cycle = 0;
  bool hasBegun = false;
  bool isFinished = false;
};

namespace {

// isOver starts as true so that a Seek that throws ends the tween, and ranWell then withholds
// onComplete. Whether to call back is settled before End, after which IsActive is false.
void Advance(TweenState& tween, double time) {
  tween.elapsed = time;
  bool isOver = true;
  const bool ranWell = Guarded([&] { isOver = tween.Seek(time); });
  if (!isOver) return;
  const bool shouldCallBack = ranWell && tween.IsActive();
  tween.End();
  if (shouldCallBack) Guarded(tween.onComplete);
}

/// Owns the tweens that run by themselves, oldest first.
struct Runner {
  Runner() {
    FrameLoop::AddStep(Phase::FixedUpdate, [] { Immortal<Runner>().Step(true); });
    FrameLoop::AddStep(Phase::Tweens, [] { Immortal<Runner>().Step(false); });
    // The list is emptied before its tweens are destroyed, so code reached from their destructors
    // finds an empty list, not one half torn down.
    FrameLoop::AddStep(Phase::Teardown, [] { std::exchange(Immortal<Runner>().tweens, {}); });
  }

  void Step(bool isFixedStep) {
    // The count is taken first, so tweens made by callbacks wait for the next pass. Adding them
    // may reallocate the vector, which is why the loop uses an index and the tween's own address.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState* tween = tweens[i].get();
      if (!tween || !tween->IsActive() || tween->isPaused) continue;
      if ((tween->clock == TweenClock::FixedStep) != isFixedStep) continue;
      const double delta =
          tween->clock == TweenClock::Unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
      Advance(*tween, tween->elapsed + delta * tween->timeScale);
    }
    for (auto& tween : tweens) {
      if (tween && !tween->IsActive()) Retire(std::move(tween));
    }
    std::erase(tweens, nullptr);
  }

  std::vector<std::unique_ptr<TweenState>> tweens;  ///< Null where a sequence has taken one over.
};

std::vector<std::unique_ptr<TweenState>>& Running() { return Immortal<Runner>().tweens; }

// Reads the step's length now, so its delay and loops must be set before it is added. In an empty
// sequence, a step of 0.5 with a delay of 0.25 makes the duration 0.75, which is where the next
// appended step starts.
void AddStep(TweenState& sequence, TweenState* step, double start) {
  const auto place = std::ranges::find(Running(), step, &std::unique_ptr<TweenState>::get);
  // A null step needs its own check, because the search could match an emptied slot. A step that
  // already belongs to a sequence is not in the list and is ignored.
  if (!step || place == Running().end()) return;
  if (step->loops == Tween::kForever) throw std::invalid_argument("A step of a sequence cannot be endless");
  sequence.duration = std::max(sequence.duration, start + step->TotalTime());
  sequence.steps.push_back({start, std::move(*place)});
}

}  // namespace

TweenState* Tween::State() const {
  auto* state = static_cast<TweenState*>(m_state.Get());
  return state && state->IsActive() ? state : nullptr;
}

template <class F>
Tween Tween::With(F&& change) const {
  if (TweenState* state = State()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& s) { s.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& s) { s.delay = std::max(0.0f, seconds); });
}
Tween Tween::SetClock(TweenClock clock) const {
  return With([&](TweenState& s) { s.clock = clock; });
}
Tween Tween::SetTimeScale(float scale) const {
  return With([&](TweenState& s) { s.timeScale = scale; });
}
Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenState& s) { s.onUpdate = action; });
}
Tween Tween::OnLoop(Action action) const {
  return With([&](TweenState& s) { s.onLoop = action; });
}
Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& s) { s.onComplete = action; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  return With([&](TweenState& s) {
    s.loops = count < 0 ? kForever : std::max(count, 1);
    s.loopMode = mode;
  });
}

float Tween::TimeScale() const { return State() ? State()->timeScale : 1; }
bool Tween::IsActive() const { return State() != nullptr; }
bool Tween::IsPlaying() const { return State() && !State()->isPaused; }
void Tween::Pause() const {
  With([](TweenState& s) { s.isPaused = true; });
}
void Tween::Resume() const {
  With([](TweenState& s) { s.isPaused = false; });
}
void Tween::Kill() const {
  With([](TweenState& s) { s.End(); });
}

Tween Tween::Append(Tween step) const {
  return With([&](TweenState& s) { AddStep(s, step.State(), s.duration); });
}

Tween Tween::AppendCallback(Action action) const {
  // The check comes first because a call made for an ended sequence would not be taken over and
  // would run by itself.
  return IsActive() ? Append(Tweens::DelayedCall(nullptr, 0, std::move(action))) : *this;
}

namespace Tweens {

Tween Progress(const Trackable* target, float duration, Delegate<float> apply, Action onBegin) {
  TweenState& state = *Running().emplace_back(std::make_unique<TweenState>());
  if (target) state.target = target->Token();
  // Zero, negative, infinite and NaN durations all become 0, and such a tween calls `apply` once,
  // with 1, when its delay is over.
  state.duration = duration > 0 && std::isfinite(duration) ? duration : 0;
  state.apply = std::move(apply);
  state.onBegin = std::move(onBegin);
  return Tween(&state);
}

// The delay serves as the duration of a cycle and the action as onLoop, which is what lets
// SetLoops repeat the call.
Tween DelayedCall(const Trackable* target, float delay, Action action) {
  // A failing call must not end a repeating clock, so it is guarded here.
  return Progress(target, delay, {}).SetClock(TweenClock::Unscaled).OnLoop([action] { Guarded(action); });
}

// Its duration grows as steps are added. Left empty and without a delay, it finishes in its first
// pass.
Tween Sequence(const Trackable* target) { return Progress(target, 0, {}); }

// Reaches only tweens in the list; a step inside a sequence is not looked at, even if its own
// target matches.
void KillAllOf(const Trackable& target) {
  for (const auto& tween : Running()) {
    if (tween && tween->target == target.Token()) tween->End();
  }
}

void KillAll() {
  for (const auto& tween : Running()) {
    if (tween) tween->End();
  }
}

}  // namespace Tweens
}  // namespace Platform
