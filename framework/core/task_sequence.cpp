#include "framework/core/task_sequence.h"

#include "framework/core/timer.h"

namespace Keltrin {

// Completions and step functions are called through copies, since either may clear the sequence.
void TaskProcedure::InvokeComplete() { Action{onComplete}(); }

void TaskProcedure::DelayInvokeComplete(float delayTime) {
  TimerUtil::GlobalSimpleTimer()->AddTimer(delayTime, {this, &TaskProcedure::InvokeComplete});
}

void TaskProcedure::Dispose() {
  onTaskFunc = nullptr;
  onComplete = nullptr;
  taskSequence = nullptr;
}

TaskSequence& TaskSequence::Add(TaskProcedure::Func taskFunc) {
  TaskProcedure& step = *m_taskList.emplace_back(Make<TaskProcedure>());
  step.taskSequence = this;
  step.onTaskFunc = std::move(taskFunc);
  return *this;
}

TaskSequence& TaskSequence::Add(bool result, TaskProcedure::Func trueTaskFunc) {
  return result ? Add(std::move(trueTaskFunc)) : *this;
}

TaskSequence& TaskSequence::Add(bool result, TaskProcedure::Func trueTaskFunc,
                                TaskProcedure::Func falseTaskFunc) {
  return Add(std::move(result ? trueTaskFunc : falseTaskFunc));
}

TaskSequence& TaskSequence::Add(float delayTime, TaskProcedure::Func taskFunc) {
  return Add([delayTime, taskFunc](const Owned<TaskProcedure>& step) {
    TimerUtil::GlobalSimpleTimer()->AddTimer(delayTime, [taskFunc, step] { taskFunc(step); });
  });
}

TaskSequence& TaskSequence::AddDelay(float delayTime) {
  return Add(delayTime, [](const Owned<TaskProcedure>& step) { step->InvokeComplete(); });
}

Handle<TaskSequence> TaskSequence::Run() {
  if (m_isCancel) return {};
  const Handle<TaskSequence> self = this;  // The last step may destroy the sequence.
  RunSteps();
  return self;
}

TaskSequence& TaskSequence::Run(float delayTime) {
  TimerUtil::GlobalSimpleTimer()->AddTimer(delayTime, {this, &TaskSequence::RunSteps});
  return *this;
}

void TaskSequence::Clear() {
  m_onFinish = nullptr;
  for (const auto& step : std::exchange(m_taskList, {})) step->Dispose();
}

void TaskSequence::Cancel() {
  m_isCancel = true;
  Clear();
}

void TaskSequence::RunSteps() {
  if (m_isCancel || m_taskList.empty()) return;
  for (std::size_t next = 1; next < m_taskList.size(); ++next) {
    m_taskList[next - 1]->onComplete = {this, [this, next] { StartStep(next); }};
  }
  m_taskList.back()->onComplete = m_onFinish;
  StartStep(0);
}

void TaskSequence::StartStep(std::size_t index) {
  const Owned<TaskProcedure> step = m_taskList.at(index);
  TaskProcedure::Func{step->onTaskFunc}(step);
}

}  // namespace Keltrin
