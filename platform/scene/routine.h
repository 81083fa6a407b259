#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/handle.h"

namespace Platform {

/// What a routine waits for: `co_await Wait::Seconds(0.5)`. Every wait suspends, even one of no length.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds };

  static constexpr Wait NextFrame() { return {Kind::NextFrame, 0}; }
  /// After this frame has been drawn; asked for at that point, after the next.
  static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
  static constexpr Wait FixedStep() { return {Kind::FixedStep, 0}; }
  /// Game time.
  static constexpr Wait Seconds(double seconds) { return {Kind::Seconds, seconds}; }
  static constexpr Wait RealSeconds(double seconds) { return {Kind::RealSeconds, seconds}; }

  Kind kind;
  double seconds;
};

/// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t {};

/// A function that spans frames. It may `co_await` a `Wait` or another `Routine`, whose exception then
/// becomes its own. Take parameters by value, and write routines as methods or free functions, not as lambdas
/// that capture: neither references nor captures survive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    auto await_transform(Routine routine) {
      struct Call : std::suspend_always {
        promise_type& caller;
        void await_resume() {
          const Routine ended(std::exchange(caller.callee, {}));
          if (const auto& thrown = ended.m_frame.promise().failure) std::rethrow_exception(thrown);
        }
      };
      callee = std::exchange(routine.m_frame, {});
      return Call{{}, *this};
    }
    ~promise_type() {
      if (callee) callee.destroy();
    }

    Wait wait = Wait::NextFrame();
    Frame callee;  ///< The routine that this one is waiting for; owned.
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept
      : m_frame(std::exchange(other.m_frame, {})), m_startedAs(std::exchange(other.m_startedAs, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(m_frame, other.m_frame);
    std::swap(m_startedAs, other.m_startedAs);
    return *this;
  }
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

 private:
  friend class RoutineScheduler;
  friend RoutineId StartRoutine(const Trackable& owner, Routine& routine);
  friend void StopRoutine(const Routine& routine);
  explicit Routine(Frame frame) : m_frame(frame) {}

  Frame m_frame;
  RoutineId m_startedAs{};  ///< Set when its frame went to the scheduler and the object stayed as its name.
};

/// Runs the routine up to its first wait, and from the frame loop after that. It ends with its owner. An
/// exception that leaves it is logged.
RoutineId StartRoutine(const Trackable& owner, Routine&& routine);
/// The same, and `routine` stays behind as the started routine's name, for `StopRoutine(routine)`.
RoutineId StartRoutine(const Trackable& owner, Routine& routine);
void StopRoutine(RoutineId id);
/// Stops the routine that `routine` was started as; nothing for one that was never started.
void StopRoutine(const Routine& routine);
void StopRoutinesOf(const Trackable& owner);
bool IsRoutineRunning(RoutineId id);

}  // namespace Platform
