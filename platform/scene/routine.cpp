/*
 * Keeps the started routines in one list and drives them from the frame loop. Starting runs a
 * routine at once up to its first wait; after that `ResumeDue`, called from three phases, resumes
 * those whose wait is over and then frees the ended ones. Stopping only marks a task, and the
 * death of its owner counts the same.
 */
#include "platform/scene/routine.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace Platform {

/// Holds the started routines and resumes each when its wait is over.
class RoutineScheduler {
 public:
  RoutineScheduler() {
    FrameLoop::AddStep(Phase::AfterPhysics, [] { Get().ResumeDue(Phase::AfterPhysics); });
    FrameLoop::AddStep(Phase::Routines, [] { Get().ResumeDue(Phase::Routines); });
    FrameLoop::AddStep(Phase::EndOfFrame, [] { Get().ResumeDue(Phase::EndOfFrame); });
    FrameLoop::AddStep(Phase::Teardown, [] { std::exchange(Get().m_tasks, {}); });
  }

  static RoutineScheduler& Get() { return Immortal<RoutineScheduler>(); }

  // Counts from 1, as 0 is the default id that names no routine.
  RoutineId NewId() { return RoutineId{++m_lastId}; }

  RoutineId Start(const Trackable& owner, Routine routine, RoutineId id) {
    // The list holds pointers because this first run may start further routines, and a growing
    // list would otherwise move the task while it is in use.
    Task& task = *m_tasks.emplace_back(std::make_unique<Task>(Task{id, owner.Token(), std::move(routine)}));
    if (task.IsRunning()) Resume(task);
    return id;
  }

  void Stop(RoutineId id) {
    // Marks without freeing, since a routine may stop itself and its frame must not be destroyed
    // while it runs.
    for (const auto& task : m_tasks) task->isOver |= task->id == id;
  }

  void StopAllOf(LifeToken owner) {
    for (const auto& task : m_tasks) task->isOver |= task->owner == owner;
  }

  bool IsRunning(RoutineId id) const {
    return std::ranges::any_of(m_tasks,
                               [&](const auto& task) { return task->id == id && task->IsRunning(); });
  }

 private:
  struct Task {
    RoutineId id;
    LifeToken owner;
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    double dueTime = 0;
    std::int64_t frameOfWait = 0;
    bool isOver = false;

    bool IsRunning() const { return !isOver && owner.IsAlive(); }
  };

  static bool IsDue(const Task& task, Phase phase) {
    // A timed wait needs a later frame too: `Seconds(0)` asked for in frame 7 resumes in frame 8
    // at the earliest.
    const bool isLaterFrame = phase == Phase::Routines && Clock::FrameCount() > task.frameOfWait;
    switch (task.waitsFor) {
      case Wait::Kind::NextFrame: return isLaterFrame;
      case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
      case Wait::Kind::FixedStep: return phase == Phase::AfterPhysics;
      case Wait::Kind::Seconds: return isLaterFrame && Clock::Time() >= task.dueTime;
      case Wait::Kind::RealSeconds: return isLaterFrame && Clock::UnscaledTime() >= task.dueTime;
    }
    return false;
  }

  /// Runs the innermost unfinished routine of the task, and so on until one waits or the outermost ends.
  static void Resume(Task& task) {
    const Routine::Frame outermost = task.routine.m_frame;
    // Say A awaits B, and B waits. The first pass resumes A, which sets B as its callee; the
    // second resumes B and returns at its wait. Once B has ended, the next pass finds it done and
    // resumes A, which rethrows B's exception if there is one.
    while (task.IsRunning()) {
      Routine::Frame frame = outermost;
      while (frame.promise().callee && !frame.promise().callee.done()) frame = frame.promise().callee;
      frame.resume();
      if (outermost.done()) {
        task.isOver = true;
        if (const auto& failure = outermost.promise().failure)
          Guarded([&] { std::rethrow_exception(failure); });
      } else if (!frame.done() && !frame.promise().callee) {
        const Wait wait = frame.promise().wait;
        task.waitsFor = wait.kind;
        task.dueTime =
            (wait.kind == Wait::Kind::Seconds ? Clock::Time() : Clock::UnscaledTime()) + wait.seconds;
        task.frameOfWait = Clock::FrameCount();
        return;
      }
    }
  }

  void ResumeDue(Phase phase) {
    // The count is fixed first, so a routine started during this pass is not resumed before the
    // next.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
      Task& task = *m_tasks[i];
      if (task.IsRunning() && IsDue(task, phase)) Resume(task);
    }
    // Ending a routine runs its locals' destructors, which may start another, so the list is settled first.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : m_tasks) {
      if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    // `Stop` follows every pointer in the list, so the emptied places must go before `ended` frees
    // the frames on return.
    std::erase(m_tasks, nullptr);
  }

  std::vector<std::unique_ptr<Task>> m_tasks;
  std::uint64_t m_lastId = 0;
};

RoutineId StartRoutine(const Trackable& owner, Routine&& routine) {
  RoutineScheduler& scheduler = RoutineScheduler::Get();
  return scheduler.Start(owner, std::move(routine), scheduler.NewId());
}
RoutineId StartRoutine(const Trackable& owner, Routine& routine) {
  // Its first run may end whatever holds `routine`, so the name is written before it.
  RoutineScheduler& scheduler = RoutineScheduler::Get();
  const RoutineId id = scheduler.NewId();
  // Only the frame moves on; `routine` no longer owns it, so destroying that object leaves the run
  // alone.
  Routine started(std::exchange(routine.m_frame, {}));
  routine.m_startedAs = id;
  return scheduler.Start(owner, std::move(started), id);
}
void StopRoutine(RoutineId id) { RoutineScheduler::Get().Stop(id); }
void StopRoutine(const Routine& routine) {
  if (routine.m_startedAs != RoutineId{}) StopRoutine(routine.m_startedAs);
}
void StopRoutinesOf(const Trackable& owner) { RoutineScheduler::Get().StopAllOf(owner.Token()); }
bool IsRoutineRunning(RoutineId id) { return RoutineScheduler::Get().IsRunning(id); }

}  // namespace Platform
