#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/core/log.h"
#include "platform/scene/routine.h"

namespace Keltrin {

/// Runs one task on a worker thread while frames go on. What the task wrote may be read once `keepWaiting` is
/// false. Destroying it waits for the task, so the task may use whatever outlives this object.
class WaitForThreadedTask {
 public:
  explicit WaitForThreadedTask(std::function<void()> taskFunc)
      : m_thread([this, task = std::move(taskFunc)] {
          Platform::Guarded(task);
          AbortThread();
        }) {}

  bool keepWaiting() const { return m_isRunning.load(std::memory_order_acquire); }
  /// Ends the wait. A thread cannot be stopped safely from outside, so a task that is still running runs on.
  void AbortThread() { m_isRunning.store(false, std::memory_order_release); }

  Platform::Routine Finish() const {
    while (keepWaiting()) co_await Platform::Wait::NextFrame();
  }

 private:
  std::atomic<bool> m_isRunning = true;
  std::jthread m_thread;
};

}  // namespace Keltrin
