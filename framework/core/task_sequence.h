#pragma once

#include "framework/prelude.h"

namespace Keltrin {

class TaskSequence;

/// One step of a `TaskSequence`. Its function may keep it and complete it in a later frame; completing a
/// step of a sequence that has gone does nothing.
class TaskProcedure : public Trackable {
 public:
  using Func = Delegate<const Owned<TaskProcedure>&>;

  /// Starts the next step, or finishes the sequence, inside this call.
  void InvokeComplete();
  /// Calling it again before it fires only moves the due time.
  void DelayInvokeComplete(float delayTime);
  void Dispose();

  Handle<TaskSequence> taskSequence;
  Func onTaskFunc;
  Action onComplete;
};

/// Runs asynchronous steps one after another. Whoever starts it keeps it: it stops when it is destroyed.
/// Delays are seconds on the global one-shot timer.
class TaskSequence : public Trackable {
 public:
  explicit TaskSequence(Action onFinish = {}) : m_onFinish(std::move(onFinish)) {}
  ~TaskSequence() override { Clear(); }

  TaskSequence& Add(TaskProcedure::Func taskFunc);
  /// Adds the step only if `result` holds.
  TaskSequence& Add(bool result, TaskProcedure::Func trueTaskFunc);
  TaskSequence& Add(bool result, TaskProcedure::Func trueTaskFunc, TaskProcedure::Func falseTaskFunc);
  /// A step that waits and then calls `taskFunc`, even if the sequence was cancelled meanwhile.
  TaskSequence& Add(float delayTime, TaskProcedure::Func taskFunc);
  TaskSequence& AddDelay(float delayTime);

  /// Starts from the first step. Null once cancelled. An empty sequence never finishes.
  Handle<TaskSequence> Run();
  /// Calling it again before it fires only moves the due time.
  TaskSequence& Run(float delayTime);

  /// Drops the steps and the finish action.
  void Clear();
  /// Clears the sequence and refuses every later `Run`.
  void Cancel();

 private:
  void RunSteps();
  void StartStep(std::size_t index);

  std::vector<Owned<TaskProcedure>> m_taskList;
  Action m_onFinish;
  bool m_isCancel = false;
};

}  // namespace Keltrin
